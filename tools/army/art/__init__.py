"""The shapes that figures are made of. Coordinates are rig pixels with y down, as in SVG."""
