#!/usr/bin/env python3
"""Reads PDF pages back as a reader of the paper would.

Words: every word's box from pdftotext -bbox; two words of a page that share
more than a third of the smaller box, or a word outside the printable area
(the paper less 18 points a side), is a finding.
Foot: the first pages drawn at 72 dpi with pdftoppm; below the footer rule
(the lowest long line) only the footer's own words may leave ink, so a plan
or table running over the rule is a finding, which the word boxes alone
cannot see.
Exits 1 when anything is found."""
import html
import re
import subprocess
import sys

MARGIN = 18.0  # points: 360 twips
FOOT_PAGES = 3
PAGE = re.compile(r'<page width="([\d.]+)" height="([\d.]+)">')
WORD = re.compile(
    r'<word xMin="([\d.-]+)" yMin="([\d.-]+)" xMax="([\d.-]+)" yMax="([\d.-]+)">(.*?)</word>')


def pages(pdf):
    text = subprocess.run(["pdftotext", "-bbox", pdf, "-"], check=True,
                          capture_output=True).stdout.decode("utf-8", "replace")
    for chunk in text.split("<page ")[1:]:
        size = PAGE.match("<page " + chunk)
        words = [(float(a), float(b), float(c), float(d), html.unescape(w))
                 for a, b, c, d, w in WORD.findall(chunk)]
        yield float(size.group(1)), float(size.group(2)), words


def shared(a, b):
    w = min(a[2], b[2]) - max(a[0], b[0])
    h = min(a[3], b[3]) - max(a[1], b[1])
    return w * h if w > 0 and h > 0 else 0


def area(a):
    return (a[2] - a[0]) * (a[3] - a[1])


def word_findings(where, width, height, words):
    for w in words:
        if (w[0] < MARGIN - 0.5 or w[1] < MARGIN - 0.5 or w[2] > width - MARGIN + 0.5
                or w[3] > height - MARGIN + 0.5):
            yield f"{where}: {w[4]!r} at {w[:4]} leaves the printable area"
    words = sorted(words, key=lambda w: w[1])
    for i, a in enumerate(words):
        for b in words[i + 1:]:
            if b[1] >= a[3]:
                break
            if shared(a, b) * 3 > min(area(a), area(b)):
                yield f"{where}: {a[4]!r} at {a[:4]} overlaps {b[4]!r} at {b[:4]}"


def gray_page(pdf, number):
    """The page as rows of gray bytes, one pixel a point."""
    data = subprocess.run(["pdftoppm", "-gray", "-r", "72", "-f", str(number), "-l",
                           str(number), pdf], check=True, capture_output=True).stdout
    fields = data.split(maxsplit=4)  # P5 width height maxval pixels
    cols, rows = int(fields[1]), int(fields[2])
    pixels = fields[4][-cols * rows:]
    return [pixels[r * cols:(r + 1) * cols] for r in range(rows)]


def foot_findings(where, pdf, number, words):
    rows = gray_page(pdf, number)
    cols = len(rows[0])
    dark = [[x for x, v in enumerate(row) if v < 128] for row in rows]
    rule = next((y for y in range(len(rows) - 1, len(rows) * 3 // 4, -1)
                 if len(dark[y]) > cols // 2), None)
    if rule is None:
        yield f"{where}: no footer rule"
        return
    footer = [w for w in words if w[1] > rule]
    for y in range(rule + 2, len(rows)):
        for x in dark[y]:
            if not any(w[0] - 2 <= x <= w[2] + 2 and w[1] - 2 <= y <= w[3] + 2 for w in footer):
                yield f"{where}: ink at ({x}, {y}) below the footer rule at {rule}"
                break


def findings(pdf, foot):
    for number, (width, height, words) in enumerate(pages(pdf), 1):
        where = f"{pdf} page {number}"
        yield from word_findings(where, width, height, words)
        if foot and number <= FOOT_PAGES:
            yield from foot_findings(where, pdf, number, words)


def main():
    args = sys.argv[1:]
    foot = "--foot" in args
    found = 0
    for pdf in (a for a in args if a != "--foot"):
        for finding in findings(pdf, foot):
            found += 1
            if found <= 40:
                print(finding)
    if found:
        print(f"{found} findings")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
