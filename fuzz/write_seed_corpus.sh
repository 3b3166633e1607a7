#!/usr/bin/env bash
# Writes the seed inputs of the RKEM, colon-record, repair and remapping fuzz
# targets: the format's own examples, small enough to read in a hex dump.
set -euo pipefail
corpus=$(cd "$(dirname "$0")" && pwd)/corpus

seed() {  # target name bytes...
  mkdir -p "$corpus/$1"
  printf "$3" >"$corpus/$1/$2"
}

# A reefer, a dry box with its class, a long-format line, an empty list.
seed fuzz_read_rkem reefer '01018200245NLR40RE  9.6 -18ABCU1234567VSL\r\n'
seed fuzz_read_rkem class '02038400120SIN20GP  8.6 3  MSCU7654321VSL\r\n\r\n'
seed fuzz_read_rkem long_format '01018200245NLR40RE  9.6 -18ABCU1234567VSL  0000000000000000000000\r\n'
seed fuzz_read_rkem blank_lines '\r\n\n\r\n'

# Header, vessel, a container with ports and dangerous goods, the trailer.
seed fuzz_decode_colon_records plan "00:BAPLIE:SENDER:RECIPIENT:1:2:0705121230'\r\n10:9V1234:EVER GIVEN:X:123W'\r\n50:ABCU1234567:45R1:F:0010182::::::::::28500::MSC'\r\n52:NLRTM::SGSIN::DEHAM'\r\n54:3::1203'\r\n99:6'\r\n"
seed fuzz_decode_colon_records scratch "00:BAPLIE:'54:9::3082'77:odd'50:ABCU1234567:22G1:E:40284'"

# Segments followed by CR LF, segments separated by line breaks only.
seed fuzz_repair_line_separators terminated "UNB+UNOA:2+SENDER+RECIPIENT'\r\nUNH+1+BAPLIE'\r\nLOC+147+0010182'\r\n"
seed fuzz_repair_line_separators line_breaks 'UNB+UNOA:2+SENDER+RECIPIENT\r\nUNH+1+BAPLIE\r\nLOC+147+0010182\r\n'

# Discharge ports ANR and a longer code that begins with it.
seed fuzz_remap_segments ports "LOC+147+0010182'LOC+11+ANR'LOC+12+ANR:139:6'LOC+11+ANRXX'LOC+6+ANR'NAD+CA+ANR'LOC+11+ANR"

# A 2.x container with dangerous goods and out-of-gauge sides, and released
# characters in its texts, for the writer's round trip.
seed fuzz_write_baplie plan22 "UNB+UNOA:2+S+R+240701:0600+1'UNH+1+BAPLIE:D:95B:UN:SMDG22'BGM++D1+9'DTM+137:2407010600:201'TDT+20+1E+++QML:172:20+++PDQM:103::STAR'LOC+5+NLRTM:139:6'LOC+61+GBFXT:139:6'DTM+178:2407010200:201'LOC+147+0010182::5'FTX+AAA+++A?'B?+C'MEA+WT++KGM:20150'DIM+7+CMT::10'TMP+2+-25.0:CEL'LOC+9+NLRTM:139:6'LOC+11+GBFXT:139:6'RFF+BM:1'EQD+CN+QMXU9100195+22G1+++5'NAD+CA+QMA:172:20'DGS+IMD+3:3346+1263+-4:CEL+2+F-E,S-E'FTX+AAD+++PAINT'UNT+20+1'UNZ+1+1'"

# Two plans cut at a form feed: a unit moved and reweighed, one gone, one new,
# two units without an id, and a later plan that is not a plan at all.
pair_head="UNB+UNOA:2+S+R+070512:1230+1'UNH+1+BAPLIE:D:95B:UN:SMDG20'TDT+20+1E'"
seed fuzz_compare_plans kinds "${pair_head}LOC+147+0010182'MEA+WT++KGM:20000'EQD+CN+ABCU1234567+22G1'LOC+147+0010282'EQD+CN+MSKU7654321+45G1'LOC+147+0030482'EQD+CN++22G1'UNT+9+1'\f${pair_head}LOC+147+0050682'MEA+WT++KGM:21000'EQD+CN+abcu 1234567+22G1'LOC+147+0070182'EQD+CN+TGHU1111111+22G1'LOC+147+0030482'EQD+CN++22G1'UNT+9+1'"
seed fuzz_compare_plans not_a_plan "${pair_head}LOC+147+0010182'EQD+CN+BB PIPES+22G1'LOC+147+0010182'EQD+CN+BB PIPES+22G1'\fno plan"
