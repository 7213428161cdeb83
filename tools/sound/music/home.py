"""The camp between battles: an easy walking tune in G major. Form: A A' B A'."""

from ..sampler import Instrument
from .score import SHAKER, TAMBOURINE, Score

OPENING = "G4:1 D5:1.5 C5:.5 B4:1 | A4:1.5 B4:.5 A4:1 F#4 | G4 B4 E5:1.5 D5:.5 | E5:1.5 D5:.5 C5:2 |"
QUESTION = f"{OPENING} B4:1 D5 G5:1.5 F#5:.5 | E5:1 G5:.5 E5 C5:1 E5 | C5:.5 B4 A4 C5 E5:1 C5 | A4:3 r:1 |"
ANSWER = f"{OPENING} B4:1 D5 G5:1.5 A5:.5 | G5:1 E5 F#5 A5 | G5:1.5 D5:.5 B4:1 D5 | G5:2 r:2 |"
COUNTER = "B3:2 D4 | D4:3 C4:1 | B3:2 G3 | G3:1 A3:.5 B3 C4:1 E4 | D4:2 B3 | C4 D4 | B3:3 A3:1 | G3 A3 B3 D4 |"
BRIDGE = """E4:1.5 F#4:.5 G4:1 B4 | F#4:3 D4:1 | E4:1.5 F#4:.5 G4:1 C5 | B4:3 G4:1 |
            A4:1.5 G4:.5 F4:1 A4 | G4:1.5 E4:.5 C4:1 E4 | A4 B4 C5 A4 | D5:2 C5:1 A4 |"""
ECHOES = "r:4 | r:1 B5:.5 D6 F#6:2 | r:4 | r:1 G5:.5 B5 D6:2 | r:4 | r:1 C6:.5 E6 G6:2 | r:4 | r:2 F#6:1 A6 |"

QUESTION_CHORDS = "G D Em C G C Am D"
ANSWER_CHORDS = "G D Em C G C,D G G"
BRIDGE_CHORDS = "Em Bm C G F C Am D"


def compose():
    score = Score(tempo=100, bars=32, hall=0.45)
    chords = f"{QUESTION_CHORDS} {ANSWER_CHORDS} {BRIDGE_CHORDS} {ANSWER_CHORDS}"

    flute = score.part(Instrument.FLUTE, 0, 0.1)
    flute.tune(0, QUESTION, velocity=88)
    flute.tune(24, ANSWER)
    score.part(Instrument.OBOE, -1, -0.1).tune(8, ANSWER)
    score.part(Instrument.STRINGS, -4, -0.3).tune(24, ANSWER)
    horn = score.part(Instrument.HORN, -1.5, -0.2)
    horn.tune(16, BRIDGE)
    horn.tune(24, COUNTER, velocity=72)
    score.part(Instrument.BASSOON, -7, 0.3).tune(8, COUNTER)
    score.part(Instrument.CELESTA, -8, 0.4).tune(16, ECHOES)

    score.part(Instrument.HARP, -6, -0.4).figure(0, chords, "E3", "02343232", hold=1.9)
    score.part(Instrument.GUITAR, -11, 0.45).figure(8, ANSWER_CHORDS, "G3", "..*...**")
    score.part(Instrument.STRINGS, -10, 0.2).pad(8, f"{ANSWER_CHORDS} {BRIDGE_CHORDS} {ANSWER_CHORDS}", "G3")
    score.part(Instrument.PIZZICATO, -8).figure(0, chords, "C2", "0..02.3.")

    drums = score.part(Instrument.DRUM_KIT, -18, 0.2)
    drums.drum(8, 24, SHAKER, "xoxoxoxo")
    drums.drum(24, 8, TAMBOURINE, "..x...xo")
    timpani = score.part(Instrument.TIMPANI, -12)
    timpani.tune(23, "r:2 D3:.25 D3 D3 D3 D3 D3 D3 D3 | G2:4 |", velocity=84)
    return score
