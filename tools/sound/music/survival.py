"""Holding out against wave after wave: C minor with a flattened second, over heavy drums. Form: drums, A A' B A'."""

from ..notation import key
from ..sampler import Instrument
from .score import BASS_DRUM, CRASH, SNARE, Score

OPENING = "C4:1.5 G4:2.5 | Ab4:1.5 F4 Db4:1 | Eb4:1.5 D4:.5 C4:2 | Db4:1.5 F4 Bb3:1 |"
QUESTION = f"{OPENING} C4:1.5 Eb4 Ab4:1 | Ab4:1.5 G4:.5 F4:2 | F4:1.5 Eb4:.5 Db4:1 F4 | D4:3 r:1 |"
ANSWER = f"{OPENING} Eb4:1.5 Ab4 C5:1 | C5:1.5 Bb4:.5 Ab4:1 F4 | Ab4:2 G4:1 B4 | C5:3 r:1 |"
BRIDGE = """C5:1.5 Eb5 C5:1 | Bb4:3 G4:1 | Ab4:1.5 C5 F5:1 | Eb5:2 D5:1 C5 |
            Db5:1.5 F5 Ab5:1 | Eb5:3 C5:1 | F5:1.5 Eb5:.5 C5:1 Ab4 | B4:2 D5 |"""

INTRO_CHORDS = "Cm Cm Db Cm"
QUESTION_CHORDS = "Cm Db Cm Bbm Ab Fm Db G"
ANSWER_CHORDS = "Cm Db Cm Bbm Ab Fm Db,G Cm"
BRIDGE_CHORDS = "Ab Eb Fm Cm Db Ab Fm G"


def compose():
    score = Score(tempo=112, bars=36, hall=0.45)
    chords = f"{INTRO_CHORDS} {QUESTION_CHORDS} {ANSWER_CHORDS} {BRIDGE_CHORDS} {ANSWER_CHORDS}"

    score.part(Instrument.CELLO, -1, 0.15).tune(4, QUESTION)
    horn = score.part(Instrument.HORN, 0, -0.2)
    horn.tune(12, ANSWER)
    horn.tune(28, ANSWER, velocity=108)
    score.part(Instrument.OBOE, -1, 0.1).tune(20, BRIDGE)
    score.part(Instrument.STRINGS, -3, -0.3).tune(28, ANSWER, octave=1)
    score.part(Instrument.TROMBONE, -6, 0.3).tune(28, ANSWER, octave=-1)

    choir = score.part(Instrument.CHOIR, -7)
    choir.pad(12, ANSWER_CHORDS, "G3")
    choir.pad(28, ANSWER_CHORDS, "C4", velocity=92)
    shiver = score.part(Instrument.TREMOLO_STRINGS, -10, -0.35)
    shiver.pad(0, f"{INTRO_CHORDS} {QUESTION_CHORDS}", "G4", velocity=72)
    shiver.pad(20, BRIDGE_CHORDS, "G3", velocity=88)
    score.part(Instrument.MARIMBA, -9, 0.4).figure(0, chords, "G2", "3023023230230242")
    score.part(Instrument.STRINGS, -7, 0.1).figure(0, chords, "G1", "3..3..23", velocity=110, hold=0.95)
    score.part(Instrument.CONTRABASS, -11).figure(0, chords, "F1", "0", hold=0.97)
    bell = score.part(Instrument.TUBULAR_BELLS, -10, -0.3)
    for bar in (0, 2, 4, 12, 20, 28):
        bell.tune(bar, "Db4:4" if bar == 2 else "C4:4")

    taiko = score.part(Instrument.TAIKO, -11)
    taiko.drum(0, 36, key("C3"), "X..x..X.")
    taiko.drum(12, 8, key("C4"), "..o.x...o.x...xo")
    taiko.drum(28, 8, key("C4"), "..xox...xox..oxx")
    drums = score.part(Instrument.ORCHESTRA_KIT, -12, 0.1)
    for bar in (12, 28):
        drums.drum(bar - 1, 1, SNARE, "....ooooooxxxxXX")
        drums.drum(bar, 1, CRASH, "x")
        drums.drum(bar, 8, BASS_DRUM, "X.....x.")
    drums.drum(28, 8, SNARE, "....x..o....x.oo")
    return score
