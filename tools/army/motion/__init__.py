"""The animations, written as poses and baked to keys."""
