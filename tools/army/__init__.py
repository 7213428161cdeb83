"""Draws and animates the army. Run `python3 -m tools.army` in the project's root."""
