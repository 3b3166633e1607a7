#!/usr/bin/env python3
"""The same rows as quaymark's workbook export, written by openpyxl in its
fastest (write-only) mode: reads a tab-delimited export (Windows-1252, every
value followed by a tab), then times only the writing of the workbook and
prints the seconds it took: wall clock, then processor time."""
import sys
import time

import openpyxl


def main(source, target):
    with open(source, encoding="cp1252", newline="") as text:
        rows = [line.rstrip("\r\n").split("\t")[:-1] for line in text]
    start = time.perf_counter()
    start_cpu = time.process_time()
    book = openpyxl.Workbook(write_only=True)
    sheet = book.create_sheet()
    for row in rows:
        sheet.append([value if value else None for value in row])
    book.save(target)
    print(f"{time.perf_counter() - start:.6f} {time.process_time() - start_cpu:.6f}")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
