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

inline constexpr int kHandlerFailed = -1;

}  // namespace quaymark
