"""Two armies on the march, in D minor. Form: drums, A A', a hopeful B in F major, a breath, A' in full."""

from ..notation import key
from ..sampler import Instrument
from .score import BASS_DRUM, CRASH, SNARE, Score

OPENING = "D4:1 A4:1.5 G4:.5 F4 E4 | F4:1.5 E4:.5 D4:2 | D4:1 Bb4:1.5 A4:.5 G4 F4 | G4:1.5 F4:.5 E4:1 C4 |"
QUESTION = f"{OPENING} D4:.75 E4:.25 F4:1 A4 D5 | Bb4:1.5 A4:.5 G4:2 | F4:1 D4:.5 F4 Bb4:1 G4 | A4:3 r:1 |"
ANSWER = f"{OPENING} F4:.75 G4:.25 A4:1 D5 F5 | D5:1.5 C5:.5 Bb4:1 G4 | A4 C#5 E5 C#5 | D5:3 r:1 |"
COUNTER = "D4:2 F4 | A4:3 F4:1 | F4:2 D4 | E4 G4 | F4 A4 | G4 D4 | E4 A4:1 G4 | F4:3 r:1 |"
BRIDGE = """C5:2 F5:1.5 G5:.5 | E5:2 C5:1 E5 | D5:1.5 E5:.5 F5:1 A5 | E5:3 C5:1 |
            D5:2 F5:1 Bb5 | A5:1.5 G5:.5 F5:1 C5 | D5 G5 Bb5 G5 | A5:2 E5:1 C#5 |"""
CALLS = "D4:.75 D4:.25 A4:3 | Bb3:.75 Bb3:.25 F4:3 | G3:.75 G3:.25 D4:3 | A3:.75 A3:.25 E4:1 A4:2 |"

INTRO_CHORDS = "Dm Dm Bb C"
QUESTION_CHORDS = "Dm Dm Bb C Dm Gm Bb A"
ANSWER_CHORDS = "Dm Dm Bb C Dm Gm A Dm"
BRIDGE_CHORDS = "F C Dm Am Bb F Gm A"
CALL_CHORDS = "Dm Bb Gm A"


def compose():
    score = Score(tempo=132, bars=40, hall=0.35)
    march = f"{INTRO_CHORDS} {QUESTION_CHORDS} {ANSWER_CHORDS}"
    chords = f"{march} {BRIDGE_CHORDS} {CALL_CHORDS} {ANSWER_CHORDS}"

    horn = score.part(Instrument.HORN, -0.5, -0.2)
    horn.tune(4, QUESTION, velocity=108)
    horn.tune(12, COUNTER, velocity=84)
    horn.tune(28, CALLS)
    horn.tune(32, COUNTER)
    trumpet = score.part(Instrument.TRUMPET, 0, 0.15)
    violins = score.part(Instrument.STRINGS, -1, -0.25)
    trumpet.tune(12, ANSWER)
    trumpet.tune(32, ANSWER, velocity=104)
    violins.tune(20, BRIDGE, velocity=106)
    violins.tune(32, ANSWER, octave=1, velocity=88)
    score.part(Instrument.FLUTE, -6, 0.2).tune(20, BRIDGE)

    cellos = score.part(Instrument.STRINGS, -5, 0.35)
    cellos.figure(0, march, "G2", "00203020", velocity=108)
    cellos.figure(32, ANSWER_CHORDS, "G2", "00203020", velocity=112)
    score.part(Instrument.HARP, -8, -0.4).figure(20, f"{BRIDGE_CHORDS} {CALL_CHORDS}", "F3", "02345432", hold=1.9)
    score.part(Instrument.CHOIR, -9).pad(20, f"{BRIDGE_CHORDS} {CALL_CHORDS} {ANSWER_CHORDS}", "A3")
    trombones = score.part(Instrument.TROMBONE, -9, 0.3)
    for bar, phrase in ((0, INTRO_CHORDS), (12, ANSWER_CHORDS), (32, ANSWER_CHORDS)):
        trombones.figure(bar, phrase, "D3", "*..*..*.")
    score.part(Instrument.CONTRABASS, -9).figure(0, chords, "F1", "0030", velocity=104)
    score.part(Instrument.TIMPANI, -10).figure(0, chords, "F2", "0......0")

    score.part(Instrument.TAIKO, -13, -0.1).drum(0, 40, key("C3"), "X..x..x.")
    drums = score.part(Instrument.ORCHESTRA_KIT, -10, 0.1)
    for bar, bars in ((0, 4), (4, 8), (12, 8), (32, 8)):
        drums.drum(bar, bars - 1, SNARE, "x.ooX.o.x.ooX.oo")
        drums.drum(bar + bars - 1, 1, SNARE, "x.ooX.o.ooxxxxXX")
    drums.drum(20, 8, SNARE, "....x.......x.oo")
    drums.drum(31, 1, SNARE, "ooooooooxxxxxxXX")
    for bar in (4, 12, 20, 32):
        drums.drum(bar, 1, CRASH, "x")
        drums.drum(bar, 8, BASS_DRUM, "x.x.")
    return score
