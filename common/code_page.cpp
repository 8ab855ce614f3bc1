#include "common/code_page.h"

#include <array>

namespace zulvara {
namespace {

constexpr unsigned char FirstBeyondAscii = 0x80;

// The bytes from 0x80 on, sixteen to a row. Escapes stand for U+FFFD, the no-break space and the soft hyphen.
// clang-format off
constexpr std::array<std::string_view, 128> BeyondAscii{
    "Ђ", "Ѓ", "‚", "ѓ", "„", "…", "†", "‡", "€", "‰", "Љ", "‹", "Њ", "Ќ", "Ћ", "Џ",
    "ђ", "‘", "’", "“", "”", "•", "–", "—", "\uFFFD", "™", "љ", "›", "њ", "ќ", "ћ", "џ",
    "\u00A0", "Ў", "ў", "Ј", "¤", "Ґ", "¦", "§", "Ё", "©", "Є", "«", "¬", "\u00AD", "®", "Ї",
    "°", "±", "І", "і", "ґ", "µ", "¶", "·", "ё", "№", "є", "»", "ј", "Ѕ", "ѕ", "ї",
    "А", "Б", "В", "Г", "Д", "Е", "Ж", "З", "И", "Й", "К", "Л", "М", "Н", "О", "П",
    "Р", "С", "Т", "У", "Ф", "Х", "Ц", "Ч", "Ш", "Щ", "Ъ", "Ы", "Ь", "Э", "Ю", "Я",
    "а", "б", "в", "г", "д", "е", "ж", "з", "и", "й", "к", "л", "м", "н", "о", "п",
    "р", "с", "т", "у", "ф", "х", "ц", "ч", "ш", "щ", "ъ", "ы", "ь", "э", "ю", "я",
};
// clang-format on

}  // namespace

std::string DecodeWindows1251(std::string_view bytes) {
    std::string text;
    for (const char byte : bytes) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < FirstBeyondAscii) {
            text += byte;
        } else {
            text += BeyondAscii.at(code - FirstBeyondAscii);
        }
    }
    return text;
}

}  // namespace zulvara
