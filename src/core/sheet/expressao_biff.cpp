#include "core/sheet/expressao_biff.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace arv::planilha {

namespace {

quint16 le16(const char *p)
{
    return static_cast<quint16>(static_cast<quint8>(p[0]) | static_cast<quint8>(p[1]) << 8);
}

// The functions (by their number in the function table) whose result is a text.
constexpr std::array<quint16, 22> kFuncoesDeTexto = {
    13,  // DOLLAR
    14,  // FIXED
    30,  // REPT
    31,  // MID
    48,  // TEXT
    111, // CHAR
    112, // LOWER
    113, // UPPER
    114, // PROPER
    115, // LEFT
    116, // RIGHT
    118, // TRIM
    119, // REPLACE
    120, // SUBSTITUTE
    130, // T
    162, // CLEAN
    207, // REPLACEB
    208, // LEFTB
    209, // RIGHTB
    210, // MIDB
    219, // ADDRESS
    336, // CONCATENATE
};

enum : quint8 { kConcat = 0x08, kParen = 0x15, kStr = 0x17, kAttr = 0x19, kFunc = 0x01, kFuncVar = 0x02 };

// Bytes after the token byte of a token of fixed size, by BIFF8 and BIFF5; -1 for
// one whose size is not fixed or not known.
int tamanho(quint8 ptg, bool biff8)
{
    if (ptg < 0x20) {
        switch (ptg) {
        case 0x01: case 0x02: return 4;       // ptgExp, ptgTbl
        case 0x1C: case 0x1D: return 1;       // ptgErr, ptgBool
        case 0x1E: return 2;                  // ptgInt
        case 0x1F: return 8;                  // ptgNum
        default: return ptg >= 0x03 && ptg <= 0x16 ? 0 : -1; // operators, ptgParen, ptgMissArg
        }
    }
    switch (ptg & 0x1F) {
    case 0x00: return 7;                      // ptgArray
    case kFunc: return 2;
    case kFuncVar: return 3;
    case 0x03: return biff8 ? 4 : 14;         // ptgName
    case 0x04: case 0x0A: case 0x0C: return biff8 ? 4 : 3;  // ptgRef, ptgRefErr, ptgRefN
    case 0x05: case 0x0B: case 0x0D: return biff8 ? 8 : 6;  // ptgArea, ptgAreaErr, ptgAreaN
    case 0x06: case 0x07: case 0x08: return 6;              // ptgMemArea, ptgMemErr, ptgMemNoMem
    case 0x09: case 0x0E: case 0x0F: return 2;              // ptgMemFunc, ptgMemAreaN, ptgMemNoMemN
    case 0x19: return biff8 ? 6 : 24;         // ptgNameX
    case 0x1A: case 0x1C: return biff8 ? 6 : 17;  // ptgRef3d, ptgRefErr3d
    case 0x1B: case 0x1D: return biff8 ? 10 : 20; // ptgArea3d, ptgAreaErr3d
    default: return -1;
    }
}

} // namespace

bool expressaoDeTexto(QByteArrayView tokens, int versao)
{
    if (versao < 5)
        return false;
    const bool biff8 = versao >= 8;
    const char *d = tokens.data();
    const qsizetype n = tokens.size();
    // The last token that does an operation: parentheses and attributes (spaces,
    // the jumps of IF and CHOOSE) give what they hold.
    quint8 ultimo = 0;
    quint16 funcao = 0;
    for (qsizetype i = 0; i < n;) {
        const quint8 ptg = static_cast<quint8>(d[i++]);
        qsizetype k = 0;
        if (ptg == kStr) {
            if (i >= n)
                return false;
            const qsizetype caracteres = static_cast<quint8>(d[i]);
            if (biff8)
                k = i + 1 < n ? 2 + caracteres * ((d[i + 1] & 0x01) ? 2 : 1) : n;
            else
                k = 1 + caracteres;
        } else if (ptg == kAttr) {
            if (i + 3 > n)
                return false;
            k = 3;
            if (d[i] & 0x04) // tAttrChoose: its jump table follows
                k += 2 * (qsizetype(le16(d + i + 1)) + 1);
        } else {
            const int t = tamanho(ptg, biff8);
            if (t < 0)
                return false;
            k = t;
        }
        if (i + k > n)
            return false;
        if (ptg != kParen && ptg != kAttr) {
            ultimo = ptg;
            if (ptg >= 0x20 && (ptg & 0x1F) == kFunc)
                funcao = le16(d + i) & 0x7FFF;
            else if (ptg >= 0x20 && (ptg & 0x1F) == kFuncVar)
                funcao = le16(d + i + 1) & 0x7FFF;
        }
        i += k;
    }
    if (ultimo == kConcat || ultimo == kStr)
        return true;
    if (ultimo >= 0x20 && ((ultimo & 0x1F) == kFunc || (ultimo & 0x1F) == kFuncVar))
        return std::find(kFuncoesDeTexto.cbegin(), kFuncoesDeTexto.cend(), funcao) != kFuncoesDeTexto.cend();
    return false;
}

} // namespace arv::planilha
