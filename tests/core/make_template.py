#!/usr/bin/env python3
"""Writes a small spreadsheet template for the template-filling tests: a
title in A1, a bold first data row and a yellow second one (rows 4 and 5,
columns B to D), and a placeholder value in B4."""
import sys

import openpyxl
from openpyxl.styles import Font, PatternFill

book = openpyxl.Workbook()
sheet = book.active
sheet["A1"] = "Cargo of the voyage"
for column in "BCD":
    sheet[f"{column}4"].font = Font(bold=True)
    sheet[f"{column}5"].fill = PatternFill("solid", fgColor="FFFFFF00")
sheet["B4"] = "placeholder"
book.template = True
book.save(sys.argv[1])
