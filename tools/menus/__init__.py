"""The pictures of the interface. `python3 -m tools.menus [MODULE...]` writes them to assets/images."""
