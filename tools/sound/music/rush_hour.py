"""A race against a ticking clock, in E minor. Form: clock, A A' B, a climb, A' in full."""

from ..sampler import Instrument
from .score import BASS_DRUM, CRASH, HIGH_BLOCK, LOW_BLOCK, SNARE, TAMBOURINE, Score

OPENING = """E4:.5 B4:1 B4:.5 A4 G4 F#4 G4 | E4:1 G4:.5 B4 E5:1 r | E4:.5 C5:1 C5:.5 B4 A4 G4 A4 |
             F#4:1 A4:.5 D5 F#5:1 r |"""
QUESTION = f"{OPENING} G5:.5 F#5 E5 B4 G4 B4 E5:1 | E5:.5 D5 C5 A4 E4 A4 C5:1 | C5:.5 B4 C5 E5 G5:1 E5 | D#5 F#5 B4 r |"
ANSWER = f"{OPENING} G5:.5 F#5 E5 B4 G4 B4 E5:1 | A5:.5 G5 E5 C5 A4 C5 E5:1 | F#5:.5 E5 D#5 B4 F#5:1 D#5 | E5:2 r |"
BRIDGE = """E4:1.5 G4 C5:1 | A4:3 F#4:1 | G4:1.5 B4 D5:1 | B4:3 G4:1 |
            A4:1.5 C5 E5:1 | B4:1.5 A4:.5 G4:2 | A#4:1.5 C#5 A#4:1 | B4:3 r:1 |"""

INTRO_CHORDS = "Em Em C B"
QUESTION_CHORDS = "Em Em C D Em Am C B"
ANSWER_CHORDS = "Em Em C D Em Am B Em"
BRIDGE_CHORDS = "C D G Em Am Em F# B"
CLIMB_CHORDS = "Em F G Am Bb C B B"


def compose():
    score = Score(tempo=160, bars=44, hall=0.28)
    run = f"{INTRO_CHORDS} {QUESTION_CHORDS} {ANSWER_CHORDS}"
    chords = f"{run} {BRIDGE_CHORDS} {CLIMB_CHORDS} {ANSWER_CHORDS}"

    score.part(Instrument.CLARINET, 0, 0.1).tune(4, QUESTION)
    trumpet = score.part(Instrument.TRUMPET, 0, 0.15)
    trumpet.tune(12, ANSWER)
    trumpet.tune(36, ANSWER, velocity=104)
    xylophone = score.part(Instrument.XYLOPHONE, -6, -0.3)
    xylophone.tune(4, QUESTION, octave=1)
    xylophone.figure(28, CLIMB_CHORDS, "E4", "01232123")
    xylophone.tune(36, ANSWER, octave=1)
    score.part(Instrument.HORN, 0, -0.2).tune(20, BRIDGE, velocity=108)
    violins = score.part(Instrument.STRINGS, -4, -0.3)
    violins.tune(20, BRIDGE, octave=1)
    violins.figure(28, CLIMB_CHORDS, "E4", "3", hold=0.97)

    score.part(Instrument.PIZZICATO, -7, 0.35).figure(0, chords, "E3", "02320232")
    brass = score.part(Instrument.BRASS, -8, -0.15)
    brass.figure(12, ANSWER_CHORDS, "G3", "..*..*..")
    brass.figure(28, f"{CLIMB_CHORDS} {ANSWER_CHORDS}", "G3", "*..*..*.")
    score.part(Instrument.STRINGS, -8, 0.2).figure(0, chords, "E2", "00300323", velocity=110)
    score.part(Instrument.TUBA, -10).figure(4, chords.removeprefix(INTRO_CHORDS), "A1", "0.2.0.2.")
    score.part(Instrument.TIMPANI, -10).figure(28, CLIMB_CHORDS, "E2", "0..0..00")

    clock = score.part(Instrument.DRUM_KIT, -13, -0.35)
    clock.drum(0, 44, HIGH_BLOCK, "x.x.")
    clock.drum(0, 44, LOW_BLOCK, ".x.x")
    drums = score.part(Instrument.ORCHESTRA_KIT, -9, 0.1)
    for bar in range(4, 44, 8):
        drums.drum(bar, 1, CRASH, "x")
        drums.drum(bar, 8, BASS_DRUM, "X..xX...")
        drums.drum(bar, 7, SNARE, "....X..o....X.oo")
        drums.drum(bar + 7, 1, SNARE, "x.oox.ooxxxxXXXX")
    drums.drum(12, 32, TAMBOURINE, "oxoxoxox")
    return score
