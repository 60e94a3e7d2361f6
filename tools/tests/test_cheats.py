"""The cheats-file writer refuses what the menu's reader could not read back, and writes the
sample CD's database with the cases the Cheats pages must handle."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))

from sample_cd import cheat_games, cheats  # noqa: E402


class CheatsWriterTest(unittest.TestCase):
    def test_refuses_lines_the_reader_cannot_hold(self):
        for line in (b"x" * 256, b"a\rb", b"a\nb"):
            with self.assertRaises(ValueError):
                cheats.scramble_line(line)
        self.assertEqual(len(cheats.scramble_line(b"x" * 255)), 255)

    def test_no_stored_byte_ends_a_line(self):
        for line in cheats.all_bytes_lines():
            stored = cheats.scramble_line(line)
            self.assertEqual(len(stored), len(line))
            self.assertNotIn(b"\r", stored)
            self.assertNotIn(b"\n", stored)

    def test_sample_database_holds_the_cases_of_the_pages(self):
        names = [name for name, _ in cheat_games.GAMES]
        self.assertTrue(any(name[0].isdigit() for name in names))
        self.assertTrue(any(name[0].islower() for name in names))
        lowered = [name.lower() for name in names]
        self.assertLess(len(set(lowered)), len(lowered), "a name twice in different case")
        self.assertTrue(any("" in lines for _, lines in cheat_games.GAMES), "an empty line")
        self.assertTrue(any(len(lines) > 30 for _, lines in cheat_games.GAMES), "a text longer than a screen")
        data = cheats.database(cheat_games.GAMES, "cp1250")
        self.assertEqual(data.count(b"\r\n"), len(names) + sum(len(lines) for _, lines in cheat_games.GAMES))


if __name__ == "__main__":
    unittest.main()
