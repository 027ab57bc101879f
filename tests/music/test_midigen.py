"""The note-list notation: mistakes in a list are refused with the line that
holds them, and what is accepted sounds as written."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "tools" / "music"))
import midigen  # noqa: E402

HEAD = "tempo 120\ntime 2/4\ntrack mel program 0\ntrack bass program 32 pattern \"R4 F4\"\n"


def piece(text):
    # A folder of its own, gone with the piece read (or refused): nothing of
    # the tests stays in the temporary folder.
    with tempfile.TemporaryDirectory() as folder:
        path = pathlib.Path(folder) / "piece.txt"
        path.write_text(text, encoding="utf-8")
        return midigen.Piece(path)


class Refused(unittest.TestCase):
    CASES = [
        ("bar too long", "section A\nmel: c'4 d' e' | f'2 |\nplay A\n", "bar check"),
        ("parts differ", "section A\nmel: c'2 | d'2 |\nchords: | C |\nplay A\n", "differ in length"),
        ("tie to another note", "section A\nmel: c'4~ d'4 |\nplay A\n", "tie"),
        ("tie into a rest", "section A\nmel: c'4~ r4 |\nplay A\n", "tie"),
        ("unknown chord", "section A\nmel: c'2 |\nchords: | Cxyz |\nplay A\n", "bad chord"),
        ("unknown section", "section A\nmel: c'2 |\nplay B\n", "unknown section"),
        ("half a bar", "section A\nmel: c'4\nplay A\n", "whole number of bars"),
        ("unclosed repeat", "section A\nmel: [ c'4 d'4 |\nplay A\n", "'['"),
    ]

    def test_mistakes_are_refused_with_their_reason(self):
        for name, body, reason in self.CASES:
            with self.subTest(name):
                with self.assertRaises(midigen.NotationError) as e:
                    piece(HEAD + body).build()
                self.assertIn(reason, str(e.exception))


class Sounds(unittest.TestCase):
    def notes(self, body, track="mel"):
        p = piece(HEAD + body)
        p.build()
        return [(s, n) for s, _, n, _ in sorted(p.tracks[track].notes)]

    def test_pitches_durations_and_repeats(self):
        cases = [
            ("octaves", "c'4 c''4 | c4 c,4 |", [(0, 60), (480, 72), (960, 48), (1440, 36)]),
            ("accidentals", "c#'4 bb4 |", [(0, 61), (480, 58)]),
            ("dotted and held", "c'4. d'8 |", [(0, 60), (720, 62)]),
            ("triplets", "c'8t d' e' f'4 |", [(0, 60), (160, 62), (320, 64), (480, 65)]),
            ("tie joins", "c'4~ c'8 d'8 |", [(0, 60), (720, 62)]),
            ("repeat", "[ c'8 d'8 ]2 |", [(0, 60), (240, 62), (480, 60), (720, 62)]),
        ]
        for name, line, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.notes(f"section A\nmel: {line}\nplay A\n"), expected)

    def test_tied_note_sounds_for_its_whole_length(self):
        p = piece(HEAD + "section A\nmel: c'4~ c'4 |\nplay A\n")
        p.build()
        (start, length, _, _), = p.tracks["mel"].notes
        self.assertEqual(start, 0)
        self.assertGreater(length, 480)

    def test_pattern_follows_the_chords_and_sections_play_in_order(self):
        body = "section A\nchords: | C G7 |\nsection B\nchords: | F |\nplay A B A\n"
        got = self.notes(body, "bass")
        # root on the beat, fifth off it, of whichever chord sounds then (E2 up)
        self.assertEqual([n for _, n in got], [48, 50, 41, 48, 48, 50])
        self.assertEqual([s for s, _ in got], [i * 480 for i in range(6)])

    def test_chords_are_voiced_close_to_the_previous_one(self):
        c = midigen.voice([0, 4, 7], None, 52, 72)
        f = midigen.voice([5, 9, 0], c, 52, 72)
        self.assertLessEqual(sum(abs(a - b) for a, b in zip(sorted(c), sorted(f))), 3)
        self.assertTrue(all(52 <= n <= 72 for n in c + f))

    def test_file_is_format_one_with_a_track_each(self):
        data, _ = midigen.to_midi(piece(HEAD + "section A\nmel: c'2 |\nchords: | C |\nplay A\n"))
        self.assertEqual(data[:4], b"MThd")
        self.assertEqual(int.from_bytes(data[8:10], "big"), 1)
        self.assertEqual(int.from_bytes(data[10:12], "big"), 3)


if __name__ == "__main__":
    unittest.main()
