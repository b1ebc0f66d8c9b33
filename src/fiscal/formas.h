#pragma once

#include "core/db/aviso.h"

#include <QString>

#include <optional>

namespace arv::fiscal {

using Veredito = db::Verificacao;

// Which number table a document is found in: the company's own documents or
// those received from another party.
enum class Emissor { Proprio, Terceiro };

// The routines that read an issuer or a direction from their callers' texts,
// each with its own list of accepted forms.
enum class Leitor {
    Documento, // LOCALIZAR_DOCUMENTO_FISCAL
    Nfse,      // LOCALIZAR_NFSE
    Detalhe,   // LOCALIZAR_NFSE_DETALHE, NF-e path
    Servico,   // LOCALIZAR_NFSE_DETALHE, service path (no direction)
};

// One accepted text and the routines that accept it.
struct FormaEmissor {
    const char16_t *texto;
    Emissor emissor;
    unsigned leitores; // bits of Leitor
};
struct FormaDirecao {
    const char16_t *texto;
    int tpNF; // 0 entry, 1 exit
    unsigned leitores;
};

// The tables themselves, for the tests that go through them row by row.
const FormaEmissor *formasEmissor(int &quantas);
const FormaDirecao *formasDirecao(int &quantas);

// Texts are compared whole, case-sensitive and untrimmed; nullopt for a text the
// routine does not list (an issuer: no table to search; a direction: no
// direction condition).
std::optional<Emissor> emissorDoTexto(const QString &texto, Leitor leitor);
std::optional<int> direcaoDoTexto(const QString &texto, Leitor leitor);
// 0 own, 1 another party's; nullopt for any other code.
std::optional<Emissor> emissorDoCodigo(qint64 codigo);

// The widths the callers' values travel in: a value outside them names no
// document, so a lookup answers "not found" instead of failing.
inline bool cabe16(qint64 v) { return v >= -32768 && v <= 32767; }
inline bool cabe32(qint64 v) { return v >= -2147483648LL && v <= 2147483647LL; }

// Refusal boxes: the plain one (OK button, the application's title) and the
// numbered one ("Erro de Validação - Anote o Erro .: N", information icon).
Veredito recusaSimples(const QString &texto);
Veredito recusaNumerada(const QString &erro, const QString &texto);
Veredito recusaTitulada(const QString &titulo, const QString &texto);

inline constexpr char16_t kConexao[] = u"ARVENTIS";

} // namespace arv::fiscal
