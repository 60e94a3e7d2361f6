"""The discs the kit can make (`mkcd --variant NAME`); "czech" is the demo's and the tests' CD."""

from .model import Issue

_DX_VERSION = "4.07.00.0700"

VARIANTS = {
    # The regular Czech issue of July 2000 on one disc, as pressed: its eleven menu entries all
    # get a button.
    "czech": Issue(
        variant="czech", cd_id="0700", edition=1,
        volume_label="ZARVO0700", volume_serial="07002000",
        dx_version=_DX_VERSION, sections_left_out=("Extra",)),
    # The same issue with everything the menu can offer: fourteen entries, three past the last
    # button.
    "czech-overflow": Issue(
        variant="czech-overflow", cd_id="0700", edition=1,
        volume_label="ZARVO0700", volume_serial="07002000",
        dx_version=_DX_VERSION, tulok=1, dorvik=41),
    # The same issue with two more demos, whose setup programs the menu waits for under install
    # types 8 and 9; nothing the menu examines afterwards shows them installed.
    "czech-waited-setups": Issue(
        variant="czech-waited-setups", cd_id="0700", edition=1,
        volume_label="ZARVO0700", volume_serial="07002000",
        dx_version=_DX_VERSION, sections_left_out=("Extra",)),
    # The same issue with three more demos that come as real archives of the RAR programs: a set
    # of RAR 5 volumes, a solid RAR 5 archive and a RAR 1.5 one with its comments.
    "czech-real-archives": Issue(
        variant="czech-real-archives", cd_id="0700", edition=1,
        volume_label="ZARVO0700", volume_serial="07002000",
        dx_version=_DX_VERSION, sections_left_out=("Extra",)),
    # The same issue with its Extra section, one item of which installs from an archive: the
    # Installed entry is then past the last button.
    "czech-extras": Issue(
        variant="czech-extras", cd_id="0700", edition=1,
        volume_label="ZARVO0700", volume_serial="07002000",
        dx_version=_DX_VERSION),
    # The December double issue: one catalogue, two discs; the disk magazine is on disc 2.
    "two-disc-1": Issue(
        variant="two-disc-1", cd_id="1200", edition=1,
        volume_label="ZARVO1200_1", volume_serial="12002001",
        disc_count=2, disc=1, dx_version=_DX_VERSION, tulok=1, dorvik=46, dorvik_disc=2),
    "two-disc-2": Issue(
        variant="two-disc-2", cd_id="1200", edition=1,
        volume_label="ZARVO1200_2", volume_serial="12002002",
        disc_count=2, disc=2, dx_version=_DX_VERSION, tulok=1, dorvik=46, dorvik_disc=2),
    # An English-edition special issue: its label replaces the issue number in the titles.
    "english-special": Issue(
        variant="english-special", cd_id="0800", edition=0, cd_label="SUMMER SPECIAL",
        volume_label="ZARVOSUMMER", volume_serial="08000000",
        dx_version=_DX_VERSION, tulok=1),
}

DEFAULT_VARIANT = "czech"
