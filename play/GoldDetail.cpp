/*
 * Shows a card with the exact gold amount after a half-second press. PointerDown arms a timer,
 * Show fills and reveals the card when it fires, and PointerUp cancels the timer and hides the
 * card, however far the press had got. The text is built once per showing, so the amount does not
 * follow later changes while the card is up.
 */
#include "play/GoldDetail.h"

#include <cmath>
#include <cstdio>
#include <span>

#include "core/ConvertUnit.h"
#include "core/GameServices.h"
#include "core/Save.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Text.h"
#include "platform/services/Localization.h"

namespace {

std::string Scientific(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.9e", value);
    return buffer;
}

// Rounding the logarithm absorbs a tiny error, so 1e12 yields 12 and not 11; the value must be
// above zero.
std::string PowerOfTen(double value) {
    return "1e" + std::to_string(static_cast<int>(std::lround(std::log10(value))));
}

}  // namespace

std::string GoldDetail::DetailText(double gold, std::string_view exactTerm) {
    std::string text(exactTerm);
    const size_t at = text.find('@');
    const std::string exact = Scientific(gold) + ConvertUnit::GetCurrencySign();
    text = at == std::string::npos ? text + exact : text.replace(at, 1, exact);
    const bool tenThousands = ConvertUnit::IsKoJaCn();
    const std::span<const double> values =
        tenThousands ? std::span<const double>(ConvertUnit::ConvertValue_ko) : ConvertUnit::ConvertValue_eng;
    int lines = 0;
    // The last position has no name: it holds what is left below the smallest unit.
    for (size_t k = 0; k + 1 < values.size() && lines < UNIT_LINES; ++k) {
        // Units above the amount are skipped without using up a line.
        if (gold < values[k]) {
            continue;
        }
        const int position = static_cast<int>(k);
        const std::string& name =
            tenThousands ? ConvertUnit::GetUnitCash(position) : ConvertUnit::GetUnitCashLightColor(position);
        text += "\n" + name + " = " + PowerOfTen(values[k]);
        ++lines;
    }
    return text;
}

void GoldDetail::PointerDown() {
    CancelInvoke(_hold);
    _hold = Invoke([this] { Show(); }, HOLD_SECONDS);
}

void GoldDetail::PointerUp() {
    CancelInvoke(_hold);
    if (_card != nullptr) {
        _card->SetActive(false);
    }
}

// Hiding the object mid-press would otherwise leave the timer pending or the card up.
void GoldDetail::OnDisable() {
    PointerUp();
}

void GoldDetail::Show() {
    const Save* save = Save::Instance();
    if (_card == nullptr || txt_detail == nullptr || save == nullptr) {
        return;
    }
    txt_detail->SetText(DetailText(save->Teddy(), GameServices::Localization().Get(EXACT_TERM)));
    _card->SetActive(true);
}
