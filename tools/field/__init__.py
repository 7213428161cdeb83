"""Draws the battlefield: statues, scenery, field objects and effects. Run `python3 -m tools.field`."""
