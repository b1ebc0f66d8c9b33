#pragma once

#include "core/db/aviso.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
}

namespace arv::cadastros {

// Instalment terms (FINZTR_OPFI_PRAZO_FATURA): 2 to 6 instalments, each with its
// days after the document date. A term is never edited: it is entered, and
// marked "X" when no live posting uses it.

using DiasPrazo = std::array<std::optional<int>, 6>;

// The count list items, "PARCELADO 2 VEZ" ... "PARCELADO 6 VEZ".
QStringList itensContagem();
// 2..6 for one of the five items, 0 for any other text.
int contagemDoTexto(const QString &texto);
QString textoDaContagem(int contagem); // empty outside 2..6

// Day of a picker's choice text: "A VISTA" is 0 (first picker only), "30 DIAS"
// and "120 DIAS" give their number; any other text gives no day.
std::optional<int> diaDaEscolha(const QString &texto, bool primeiroPicker);

// The term's name from its count text and days ("PARCELADO 3 VEZ-30/60/90 DIAS");
// an unset day leaves its place empty. No name for a count text outside the list.
std::optional<QString> nomePrazo(const QString &textoContagem, const DiasPrazo &dias);
// The name as stored: its first 40 characters.
QString nomeArmazenado(const QString &nome);

// A later day is accepted only above the day before it (an unset day counts as 0).
bool diaPosteriorValido(std::optional<int> anterior, int dia);

// Validation of a new term on save. `foco` is 0 for the count list, k for picker k.
struct FalhaPrazo {
    QString mensagem;
    int foco = 0;
};
std::optional<FalhaPrazo> consistirPrazo(const QString &textoContagem, const std::array<QString, 6> &textosPickers,
                                         const DiasPrazo &dias);

// Message number n (1..16) of the term screen's checks.
QString mensagemPrazo(int numero);

// ---- data ----

struct Prazo {
    qint32 pOpfi = 0;
    QString nome;
    int tpar = 0;
    bool tparNulo = false; // a row written elsewhere may carry no count
    DiasPrazo dias;
};

// Key of a live term with the same count and days, if any.
std::optional<qint32> prazoDuplicado(int tpar, const DiasPrazo &dias);
// "POR FAVOR VERIFICAR JA EXISTE PRAZO CADASTRADO-POR FAVOR VERIFICAR O PRAZO -> " and the key.
db::Aviso avisoPrazoDuplicado(qint32 pOpfi);
// Inserts a live term; returns the key its insert created. A live term with the
// same count and days (checked inside the save, and kept by the table's unique
// key when workstations save at once) refuses it: key 0 with the message.
db::ComAviso<qint32> GRAVAR_FINZTR_OPFI_PRAZO_FATURA(const QString &nome, int tpar, const DiasPrazo &dias);
db::ComAviso<qint32> GRAVAR_FINZTR_OPFI_PRAZO_FATURA(db::Conexao &c, const QString &nome, int tpar,
                                                    const DiasPrazo &dias);
// Live terms, of one count when given, in key order.
std::vector<Prazo> listarPrazos(std::optional<int> tpar);
std::optional<Prazo> lerPrazo(qint32 pOpfi);
// Marks the live term deleted; refused when it is no longer live, or with the
// in-use message when a live posting carries it (checked again under the row's lock).
db::Verificacao excluirPrazo(qint32 pOpfi);
db::Verificacao excluirPrazo(db::Conexao &c, qint32 pOpfi);

// Reader for the posting screens: the key of a name (the live row first, then
// any row). The day of an instalment by name is the database core's.
std::optional<qint32> chavePrazoPorNome(const QString &nome);

} // namespace arv::cadastros
