#!/usr/bin/env python3
"""Prints every non-empty or styled cell of a workbook's first sheet as
row, column, data type (s text, n number), bold (0/1), fill colour ("-" for none) and value, tab-separated,
so that the C++ tests can compare what another reader sees."""
import sys

import openpyxl


def main(path):
    sheet = openpyxl.load_workbook(path).worksheets[0]
    for row in sheet.iter_rows():
        for cell in row:
            bold = 1 if cell.font is not None and cell.font.b else 0
            fill = "-"
            if cell.fill is not None and cell.fill.fill_type == "solid":
                fill = str(cell.fill.fgColor.rgb)
            if cell.value is None and not bold and fill == "-":
                continue
            value = "" if cell.value is None else str(cell.value)
            sys.stdout.write(f"{cell.row}\t{cell.column}\t{cell.data_type}\t{bold}\t{fill}\t{value}\n")


if __name__ == "__main__":
    main(sys.argv[1])
