"""ZARVO95.INI from the sample items: [Main], [Updates] and one section per item.

The file is bytes in the edition's code page with CRLF line ends, as the menu's profile-function
reader expects. Anything the menu would read differently from what the data meant (a key the
kind does not read, a value the reader would cut or trim, a text the code page cannot hold, more
items than the menu's table) stops the kit with a message instead of making a misleading CD.
"""

from . import catalogue_format as fmt
from .model import Derived


def item_keys(kind, item, issue):
    """The item's keys in the kind's spelling and order, for this issue's edition and discs."""
    by_spelling = {}
    for key, value in item.keys.items():
        spelling = kind.spelling(key)
        if spelling is None or spelling == "CD":
            raise ValueError(f"{kind.prefix} {item.keys.get('Name')!r}: key {key} is not a key "
                             "the menu reads for this kind (the disc goes in Item.disc)")
        by_spelling[spelling] = value
    if kind.reads_cd and (issue.disc_count > 1 or item.needs_cd):
        disc = item.disc if issue.disc_count > 1 else 1
        by_spelling["CD"] = disc + (10 if item.needs_cd else 0)
    describe = kind.describe_keys(issue.edition)
    return {k: by_spelling[k] for k in kind.keys
            if k in by_spelling and (k not in fmt.DESCRIBE_KEYS or k in describe)}


def _value_text(where, value, files):
    if isinstance(value, Derived):
        value = value.resolve(files)
    text = str(value)
    if len(text) > fmt.MAX_VALUE_LENGTH or "\r" in text or "\n" in text:
        raise ValueError(f"{where}: the value would be cut when read")
    if text != text.strip() or (len(text) > 1 and text[0] == text[-1] == '"'):
        raise ValueError(f"{where}: blanks or quotes around the value would be dropped")
    return text


def _section(name, pairs, files=None):
    lines = [f"[{name}]"]
    lines += [f"{key}={_value_text(f'[{name}] {key}', value, files)}" for key, value in pairs]
    return lines + [""]


def main_section(issue, counts):
    pairs = [("CD", issue.cd_id)]
    if issue.cd_label:
        pairs.append(("CDLabel", issue.cd_label))
    if issue.disc_count > 1:
        pairs += [("NumberOfCDs", issue.disc_count), ("CDDisk", issue.disc)]
    pairs.append(("Version", issue.edition))
    pairs += [(kind.count_key, counts[kind.prefix]) for kind in fmt.KINDS]
    pairs.append((fmt.UPDATES_COUNT_KEY, counts[fmt.UPDATES_SECTION]))
    if issue.dx_version:
        pairs.append(("DXVersion", issue.dx_version))
    if issue.tulok:
        pairs.append(("Tulok", issue.tulok))
    if issue.dorvik:
        pairs.append(("Dorvik", issue.dorvik))
    return _section("Main", pairs)


def render(issue, sections, updates):
    """sections: (kind, [(keys, ItemFiles)]) in catalogue order; updates: the Update records."""
    counts = {kind.prefix: len(entries) for kind, entries in sections}
    counts[fmt.UPDATES_SECTION] = len(updates)
    for kind, entries in sections:
        if len(entries) > kind.capacity:
            raise ValueError(f"{len(entries)} {kind.prefix} items; the menu holds {kind.capacity}")
    if len(updates) > fmt.UPDATES_CAPACITY:
        raise ValueError(f"{len(updates)} updates; the menu holds {fmt.UPDATES_CAPACITY}")
    for update in updates:
        if any("," in field for field in update.fields()):
            raise ValueError(f"update {update.name!r}: a comma would split its fields")

    lines = main_section(issue, counts)
    if updates:
        lines += _section(fmt.UPDATES_SECTION, [(f"Update{n}", ",".join(u.fields()))
                                               for n, u in enumerate(updates, 1)])
    for kind, entries in sections:
        for n, (keys, files) in enumerate(entries, 1):
            lines += _section(f"{kind.prefix}{n}", keys.items(), files)

    code_page = fmt.EDITION_CODE_PAGES[issue.edition]
    text = "\r\n".join(lines)
    try:
        return text.encode(code_page)
    except UnicodeEncodeError as error:
        where = text[:error.start].rsplit("\r\n[", 1)[-1].split("]")[0]
        raise ValueError(f"[{where}]: {text[error.start:error.end]!r} does not exist in "
                         f"{code_page}; give the item editions=... or another text") from None
