#pragma once
// What the harnesses hold every text a user may see to: valid UTF-8, no control characters but
// tab, carriage return and line feed, and no "nan", "inf" or "infinity" standing as a word (as a
// C library writes a NaN or an infinity: "-nan", "inf", "1.#INF"). Words such as "influence" pass.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzzcheck {

inline bool isletter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Why `s` is not fit to be shown; nullptr when it is.
inline const char* unfit(std::string_view s)
{
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t' && c != '\r' && c != '\n') || c == 0x7f)
                return "a control character";
            ++i;
            continue;
        }
        const int more = c >= 0xC2 && c <= 0xDF ? 1 : c >= 0xE0 && c <= 0xEF ? 2 : c >= 0xF0 && c <= 0xF4 ? 3 : -1;
        if (more < 0 || i + static_cast<size_t>(more) >= s.size())
            return "bytes that are not UTF-8";
        for (int k = 1; k <= more; ++k)
            if ((static_cast<unsigned char>(s[i + static_cast<size_t>(k)]) & 0xC0) != 0x80)
                return "bytes that are not UTF-8";
        i += static_cast<size_t>(more) + 1;
    }
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::string_view word : {"infinity", "inf", "nan"}) {
        for (size_t at = 0; at + word.size() <= s.size(); ++at) {
            size_t k = 0;
            while (k < word.size() && lower(s[at + k]) == word[k])
                ++k;
            const size_t end = at + word.size();
            if (k == word.size() && (at == 0 || !isletter(s[at - 1])) && (end == s.size() || !isletter(s[end])))
                return "a NaN or an infinity";
        }
    }
    return nullptr;
}

// Ends the run with a finding: libFuzzer keeps the input that led here.
[[noreturn]] inline void fail(const std::string& what, std::string_view detail = {})
{
    std::fprintf(stderr, "\n*** %s", what.c_str());
    if (!detail.empty())
        std::fprintf(stderr, ": [%.*s]", static_cast<int>(detail.size()), detail.data());
    std::fprintf(stderr, "\n");
    std::abort();
}

// Fails when `text`, shown as `where`, is not fit to be shown.
inline void shown(std::string_view where, std::string_view text)
{
    if (const char* why = unfit(text))
        fail(std::string(where) + " shows " + why, text);
}

} // namespace fuzzcheck
