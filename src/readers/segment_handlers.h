#pragma once

#include "readers/segment_context.h"

namespace quaymark {

// One handler per segment tag. Each returns 0 for success and -1 when the
// segment counts as failed (it is then logged, or joined to a preceding FTX).
int bplUNB(SegmentContext& c);
int bplUNH(SegmentContext& c);
int bplBGM(SegmentContext& c);
int bplDTM(SegmentContext& c);
int bplRFF(SegmentContext& c);
int bplTDT(SegmentContext& c);
int bplUNT(SegmentContext& c);
int bplUNZ(SegmentContext& c);

int bplLOC(SegmentContext& c);
int bplGID(SegmentContext& c);
int bplGDS(SegmentContext& c);
int bplFTX(SegmentContext& c);
int bplMEA(SegmentContext& c);
int bplDIM(SegmentContext& c);
int bplTMP(SegmentContext& c);
int bplRNG(SegmentContext& c);
int bplEQD(SegmentContext& c);
int bplEQA(SegmentContext& c);
int bplNAD(SegmentContext& c);
int bplDGS(SegmentContext& c);

// The 3.x segments whose meaning differs from 2.x, or that 2.x lacks.
int bpl3BGM(SegmentContext& c);
int bpl3TDT(SegmentContext& c);
int bpl3DTM(SegmentContext& c);
int bpl3RFF(SegmentContext& c);
int bpl3LOC(SegmentContext& c);
int bpl3EQD(SegmentContext& c);
int bpl3NAD(SegmentContext& c);
int bpl3MEA(SegmentContext& c);
int bpl3DIM(SegmentContext& c);
int bpl3FTX(SegmentContext& c);
int bpl3HAN(SegmentContext& c);
int bpl3DGS(SegmentContext& c);
int bpl3ATT(SegmentContext& c);
int bpl3CNT(SegmentContext& c);
int bpl3UNS(SegmentContext& c);
int bpl3UNT(SegmentContext& c);
// Segments read for their place in the message only (TSR, CTA, COM).
int bplCounted(SegmentContext& c);

// Ends the decode: an open 3.x location is closed and the last unit finished.
void FinishDecode(SegmentContext& c);

// Where a 3.x message puts a segment. One found elsewhere is logged as
// misplaced and written nowhere: written where it stands, a unit's weight or
// temperature before its EQD would land in the unit before it.
enum class Placement {
    Anywhere,             // envelope, header and section segments, CNT
    StowageOrPort,        // LOC: 147 anywhere; a port in the header or a unit
    NotAfterLocation,     // FTX, RFF: the header, a location or a unit
    HeaderOrUnit,         // NAD, CTA, COM
    Location,             // EQD
    Unit,                 // MEA, HAN, DIM, GDS, TMP, RNG, EQA, DGS, TSR
    DangerousGoodsEntry,  // ATT
};
bool IsPlaced(const SegmentContext& c, Placement where);

// Shared by both grammars.
// The description line naming the stowage cell's code list (LOC+147 c2).
std::string_view StowageCellFormatLine(std::optional<std::string_view> agency);
// Slot, bay, row and tier of the current container from a LOC+147 value.
void WriteStowageCell(SegmentContext& c, std::string_view cell);
// Id, type, size, height and group of a container from its EQD id and type.
void WriteContainerEquipment(SegmentContext& c, std::optional<std::string_view> id,
                             std::optional<std::string_view> type);
// Id and group of a break-bulk piece; a piece that follows one of the same
// id takes its ports.
void WriteBreakBulkEquipment(SegmentContext& c, std::optional<std::string_view> id);
// The Equipment status of EQD element 5, closed by a line break when ownLine.
void WriteEquipmentStatus(SegmentContext& c, bool ownLine);

inline constexpr int kHandlerFailed = -1;
// Returned for a segment that stands where its grammar has no place for it.
inline constexpr int kHandlerMisplaced = -2;

}  // namespace quaymark
