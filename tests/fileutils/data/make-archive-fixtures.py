#!/usr/bin/env python3
"""Writes the small damaged and hostile archives beside this script.

Each file is named after its fault and holds, besides the faulty entry, a
harmless "good.txt", so that a test can tell "skipped the bad entry" from
"gave up on the archive". The toolkit's own writers tidy names (they drop a
leading "/"), so these are written byte for byte with Python's modules.
"""
import io
import os
import struct
import tarfile
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
FIXED_DATE = (2020, 1, 1, 0, 0, 0)


def write_zip(name, entries):
    with zipfile.ZipFile(os.path.join(HERE, name), "w", zipfile.ZIP_DEFLATED) as z:
        for entry_name, data in entries:
            info = zipfile.ZipInfo("placeholder", FIXED_DATE)
            info.filename = entry_name  # exactly as given, no tidying
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, data)


def patch_zip(source, target, patch):
    data = bytearray(open(os.path.join(HERE, source), "rb").read())
    patch(data)
    open(os.path.join(HERE, target), "wb").write(bytes(data))


def write_tar(name, members):
    with tarfile.open(os.path.join(HERE, name), "w", format=tarfile.USTAR_FORMAT) as t:
        for member_name, kind, data, extra in members:
            info = tarfile.TarInfo(member_name)
            info.mtime = 1577836800
            info.type = kind
            info.mode = extra.get("mode", 0o644)
            info.linkname = extra.get("link", "")
            info.size = len(data) if kind == tarfile.REGTYPE else 0
            t.addfile(info, io.BytesIO(data) if kind == tarfile.REGTYPE else None)


GOOD = ("good.txt", b"good\n")

# Names that must never be written.
write_zip("entry-escapes-folder.zip", [GOOD, ("../escaped.txt", b"x"), ("a/../../escaped2.txt", b"x")])
write_zip("entry-absolute-name.zip", [GOOD, ("/absolute.txt", b"x")])
write_zip("entry-backslash-name.zip", [GOOD, ("..\\backslash.txt", b"x")])
write_zip("entry-drive-letter.zip", [GOOD, ("C:/drive.txt", b"x")])
write_zip("entry-nul-in-name.zip", [GOOD, ("nul\0.txt", b"x")])

# Damaged archives: the content of the second entry no longer matches its
# header, or the archive stops in the middle of it.
write_zip("entries-intact.zip", [GOOD, ("second.txt", b"second entry " * 20)])


def bad_crc(data):
    # The CRC of "second.txt", in its local header and in the central directory.
    local = data.find(b"PK\x03\x04", 4)
    crc = struct.unpack_from("<I", data, local + 14)[0]
    at = 0
    while True:
        at = data.find(struct.pack("<I", crc), at)
        if at < 0:
            break
        struct.pack_into("<I", data, at, crc ^ 0x5A5A5A5A)
        at += 4


def bad_size(data):
    # "second.txt" claims 7 bytes but inflates to 260.
    local = data.find(b"PK\x03\x04", 4)
    struct.pack_into("<I", data, local + 22, 7)
    central = data.find(b"PK\x01\x02")
    central = data.find(b"PK\x01\x02", central + 4)
    struct.pack_into("<I", data, central + 24, 7)


patch_zip("entries-intact.zip", "entry-bad-crc.zip", bad_crc)
patch_zip("entries-intact.zip", "entry-size-mismatch.zip", bad_size)

data = open(os.path.join(HERE, "entries-intact.zip"), "rb").read()
second = data.find(b"PK\x03\x04", 4)
open(os.path.join(HERE, "archive-truncated.zip"), "wb").write(data[: second + 40])
os.remove(os.path.join(HERE, "entries-intact.zip"))

GOOD_MEMBER = ("good.txt", tarfile.REGTYPE, b"good\n", {})

# Tar archives with entries that are not plain files, or names that escape.
write_tar("tar-special-entries.tar", [
    ("run.sh", tarfile.REGTYPE, b"#!/bin/sh\n", {"mode": 0o4755}),
    GOOD_MEMBER,
    ("link-to-passwd", tarfile.SYMTYPE, b"", {"link": "/etc/passwd"}),
    ("hard-link", tarfile.LNKTYPE, b"", {"link": "good.txt"}),
    ("fifo", tarfile.FIFOTYPE, b"", {}),
    ("device", tarfile.CHRTYPE, b"", {}),
])
write_tar("tar-escapes-folder.tar", [GOOD_MEMBER, ("../escaped.txt", tarfile.REGTYPE, b"x", {})])
write_tar("tar-absolute-name.tar", [GOOD_MEMBER, ("/absolute.txt", tarfile.REGTYPE, b"x", {})])
