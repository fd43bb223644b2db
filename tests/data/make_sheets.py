#!/usr/bin/env python3
# Writes the small .ods and .xlsx files the tests read where no spreadsheet program writes
# the shape wanted: rows that repeat, a row a thousand million cells wide, numbers that are
# no numbers, parts that claim more than they hold, a sheet of notes before the scores and a
# title above the names. make_formats.sh turns some into .xlsx with LibreOffice.
import pathlib
import struct
import zipfile

here = pathlib.Path(__file__).resolve().parent


def ods(name, *sheets, styles=""):
    tables = "".join(
        '<table:table table:name="%s">%s</table:table>' % (title, rows) for title, rows in sheets
    )
    content = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<office:document-content '
        'xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" '
        'xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" '
        'xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" '
        + ('xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" ' if styles else "")
        + 'office:version="1.2">'
        + ("<office:automatic-styles>%s</office:automatic-styles>" % styles if styles else "")
        + "<office:body><office:spreadsheet>" + tables + "</office:spreadsheet></office:body>"
        "</office:document-content>"
    )
    manifest = (
        '<?xml version="1.0" encoding="UTF-8"?>'
        '<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0"'
        ' manifest:version="1.2"><manifest:file-entry manifest:full-path="/" '
        'manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>'
        '<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>'
        "</manifest:manifest>"
    )
    with zipfile.ZipFile(here / name, "w") as z:
        stored = zipfile.ZipInfo("mimetype", date_time=(2024, 1, 1, 0, 0, 0))
        z.writestr(stored, "application/vnd.oasis.opendocument.spreadsheet")
        for part, text in (("content.xml", content), ("META-INF/manifest.xml", manifest)):
            info = zipfile.ZipInfo(part, date_time=(2024, 1, 1, 0, 0, 0))
            info.compress_type = zipfile.ZIP_DEFLATED
            z.writestr(info, text)


def cell(value, repeat=1):
    more = ' table:number-columns-repeated="%d"' % repeat if repeat > 1 else ""
    if value is None:
        return "<table:table-cell%s/>" % more
    if isinstance(value, str):
        return (
            '<table:table-cell office:value-type="string"%s><text:p>%s</text:p>'
            "</table:table-cell>" % (more, value)
        )
    return (
        '<table:table-cell office:value-type="float" office:value="%s"%s><text:p>%s</text:p>'
        "</table:table-cell>" % (value, more, value)
    )


def row(values, repeat=1):
    more = ' table:number-rows-repeated="%d"' % repeat if repeat > 1 else ""
    return "<table:table-row%s>%s</table:table-row>" % (more, "".join(cell(v) for v in values))


header = row(["q1", "q2", "q3"])

# The second row of scores stands three times: five persons.
ods("repeated-row.ods", ("Sheet1", header + row([1, 2, 3]) + row([2, 3, 3], 3) + row([5, 4, 4])))
# One cell repeated a thousand million times across, and a row down.
ods("wide-row.ods", ("Sheet1", header + row([1, 2, 3]) + row([1, 2, 3])
    + "<table:table-row>%s</table:table-row>" % cell(1, 1000000000)))
ods("long-repeat.ods", ("Sheet1", header + row([1, 2, 3]) + row([2, 2, 3], 1000000000)))
# A float whose value is no number, as a text file's cell would be refused.
ods("bad-number.ods", ("Sheet1", header + row([1, 2, 3]) + row([2, 3, 4]) + row([3, 4, 5])
    + '<table:table-row>%s%s%s</table:table-row>' % (cell(4), cell(4),
        '<table:table-cell office:value-type="float" office:value="12abc"/>')))
ods("huge-number.ods", ("Sheet1", header + row([1, 2, 3]) + row([2, 3, 4]) + row([3, 4, 5])
    + '<table:table-row>%s%s</table:table-row>' % (cell(4),
        '<table:table-cell office:value-type="float" office:value="1e999"/>')))
# Text among the scores of column AB, the 28th, in row 4.
wide = ["q%d" % i for i in range(1, 29)]
ods("column-ab.ods", ("Sheet1", row(wide) + row(list(range(1, 29))) + row([2] * 28)
    + row([3] * 27 + ["x"])))
# A sheet of notes before the scores; a title row above the names, one empty row after it.
notes = row(["Questionnaire of 2023"]) + row(["Scored by hand; see the manual."])
scores = row([4, 3, 5]) + row([3, 3, 2]) + row([5, 4, 4]) + row([2, 1, 2])
ods("second-sheet.ods", ("Notes", notes), ("Scores", header + scores))
ods("title-row.ods", ("Scores", row(["Questionnaire of 2023", None, None]) + row([None])
    + header + scores))
# Two scores on a sheet after the first: "Scores" asked for by name or as sheet 2.
ods("two-sheets.ods", ("First", header + scores), ("Scores", header + row([1, 1, 2]) * 1
    + row([2, 3, 3]) + row([3, 2, 5]) + row([5, 5, 4])))

# A row's properties under a text style, which liborcus takes for a row's style and crashes on.
ods("mixed-style.ods", ("Sheet1", header + scores), styles='<style:style style:name="ro1" '
    'style:family="text"><style:table-row-properties style:row-height="0.5cm"/></style:style>')

def lie_about(source, target, part, size, field=24):
    """Copies a zip file, the named part's unpacked size (or the field at that offset of its
    central header, the local header's lying 2 bytes lower) set to size in both headers."""
    data = bytearray((here / source).read_bytes())
    at = 0
    while True:
        at = data.find(b"PK\x01\x02", at)
        if at < 0:
            break
        length = struct.unpack_from("<H", data, at + 28)[0]
        if bytes(data[at + 46 : at + 46 + length]) == part:
            struct.pack_into("<I", data, at + field, size)
            local = struct.unpack_from("<I", data, at + 42)[0]
            struct.pack_into("<I", data, local + field - 2, size)
        at += 4
    (here / target).write_bytes(data)


lie_about("scores.xlsx", "inflated.xlsx", b"xl/worksheets/sheet1.xml", 0xFFFFFFF0)
lie_about("scores.xlsx", "inflated-ratio.xlsx", b"xl/worksheets/sheet1.xml", 100 << 20)
lie_about("scores.xlsx", "inflated-packed.xlsx", b"xl/worksheets/sheet1.xml", 3 << 30, field=20)


def with_value(source, target, cell, value):
    """Copies an .xlsx file, the number of the given cell of its first sheet replaced."""
    with zipfile.ZipFile(here / source) as old, zipfile.ZipFile(here / target, "w") as new:
        for info in old.infolist():
            data = old.read(info.filename)
            if info.filename == "xl/worksheets/sheet1.xml":
                text = data.decode()
                start = text.index('<c r="%s"' % cell)
                begin = text.index("<v>", start) + 3
                end = text.index("</v>", begin)
                data = (text[:begin] + value + text[end:]).encode()
            new.writestr(info, data, compress_type=zipfile.ZIP_DEFLATED)


# Numbers whose text is none, in LibreOffice's .xlsx.
with_value("scores.xlsx", "bad-number.xlsx", "C5", "12abc")
with_value("scores.xlsx", "huge-number.xlsx", "B6", "1e999")


def cut_part(source, target, part):
    """Copies an .xlsx file, the named part cut in the middle (its checksum right): XML that
    ends in the middle of an element, on which liborcus's parser reads past the text."""
    with zipfile.ZipFile(here / source) as old, zipfile.ZipFile(here / target, "w") as new:
        for info in old.infolist():
            data = old.read(info.filename)
            if info.filename == part:
                data = data[: len(data) // 2]
            new.writestr(info, data, compress_type=zipfile.ZIP_DEFLATED)


cut_part("scores.xlsx", "broken-xml.xlsx", "xl/worksheets/sheet1.xml")
