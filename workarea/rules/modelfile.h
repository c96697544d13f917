#pragma once

// The model file. It is plain text: one record per box, boxes 0..LastBox in order, each record
// the back part, the front part and the reserved value as decimal integers, joined by commas and
// ended by CR LF. An empty 247-box model is 1729 bytes.
//
// Reading it, writing it, why either failed, and the names a model may be saved under are each
// a file of their own, all in the namespace modelfile; this header brings them together.
#include "workarea/rules/modelnames.h"
#include "workarea/rules/modelreader.h"
#include "workarea/rules/modelreasons.h"
#include "workarea/rules/modelwriter.h"
