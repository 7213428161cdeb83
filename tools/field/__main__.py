from . import objects, particles, reels, sprites, statues, themes

for module in (objects, statues, sprites, particles, reels, themes):
    module.build()
