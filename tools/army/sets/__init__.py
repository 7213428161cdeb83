"""The eighteen skin sets, grouped by the data asset that holds them."""

from . import elements, legends, metals, realms

FAMILIES = (metals.LOOKS[1:] + elements.LOOKS, realms.LOOKS, legends.LOOKS)
