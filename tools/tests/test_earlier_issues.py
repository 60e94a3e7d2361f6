"""The records of earlier issues that the kit adds to a settings file."""

import sys
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))

from sample_cd import earlier_issues  # noqa: E402
from sample_cd.earlier_issues import Earlier  # noqa: E402


def sections(text):
    """Section name -> its lines, in file order; a repeated section name is kept apart."""
    found = []
    for line in text.split("\r\n"):
        if line.startswith("["):
            found.append((line, []))
        elif line:
            found[-1][1].append(line)
    return found


class EarlierIssuesTest(unittest.TestCase):
    def test_labels_join_the_existing_main_section(self):
        text = earlier_issues.merged_settings("[Main]\r\nLanguage3=1\r\n[CD0700]\r\nA=B\r\n")
        found = sections(text)
        self.assertEqual([name for name, _ in found].count("[Main]"), 1)
        self.assertEqual(found[0], ("[Main]", ["SP99=SPRING SPECIAL", "Language3=1"]))
        self.assertIn(("[CD0700]", ["A=B"]), found)
        self.assertIn(("[CD1199]", [
            "Kite Runner=C:\\Games\\Earlier\\1199\\KITE",
            "Kite Runner_=KITE.EXE,KiteRunnerDemo,,",
            '''Kite Runner__=""C:\\Games\\Earlier\\1199\\KITE\\UNINST.EXE" -f"C:\\Games\\Earlier\\1199\\KITE\\UNINST.LOG""''',
        ]), found)

    def test_a_file_without_main_gets_one(self):
        text = earlier_issues.merged_settings("", [Earlier("SP99", "PINBALL", label="SPECIAL")])
        self.assertEqual(sections(text)[0], ("[Main]", ["SP99=SPECIAL"]))

    def test_a_cd_bound_record_ends_with_its_cd_number(self):
        [(_, folder), (_, value), _] = earlier_issues.record_keys(Earlier("1298", "CHEF", disc=2, needs_cd=True))
        self.assertEqual(value, "CHEF.EXE,MadChefDemo,,12")
        self.assertEqual(folder, "C:\\Games\\Earlier\\1298\\CHEF")

    def test_without_an_uninstall_entry_there_is_no_command(self):
        self.assertEqual([key for key, _ in earlier_issues.record_keys(Earlier("0399", "PUCK"))],
                         ["Puck Masters", "Puck Masters_"])


if __name__ == "__main__":
    unittest.main()
