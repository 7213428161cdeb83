import importlib
import pkgutil
import sys

from . import __path__ as package_path

for name in sys.argv[1:] or [module.name for module in pkgutil.iter_modules(package_path)]:
    if name not in ("__main__", "svg"):
        importlib.import_module(f"{__package__}.{name}").draw()
