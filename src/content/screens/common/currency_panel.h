#pragma once

#include "content/kit/ui/widgets.h"

class KOV_TGGR;

namespace content::screens {

/// The shop with its four pages, hidden. It is initialised once everything in the scene has started.
KOV_TGGR& AddCurrencyPanel(engine::Object& screen);
/// The five balances in a row, each a button to its page. A shop has one wallet; the place's size is not used.
engine::Object& AddWallet(engine::Object& parent, KOV_TGGR& shop, ui::Place place);

}  // namespace content::screens
