"""Makes every sound effect and piece of music of the game: `python3 -m tools.sound [PREFIX...]`."""
