#pragma once

#include "core/db/resultado.h"

#include <QString>
#include <QStringView>

#include <span>

// The display rules of the fiscal-document views: how a column of a document
// becomes the caption of a label or the text of a cell. Everything is written
// the Brazilian way by these functions, never by the workstation's locale.
namespace arv::fiscal::vista {

// The value as stored; empty for NULL.
QString texto(const db::Campo &campo);
// At least `digitos` digits with leading zeros ("000123"; 1234567 stays whole);
// empty for NULL, a text that is no whole number as it is.
QString zeros(const db::Campo &campo, int digitos);
// "DD/MM/YYYY" of a date (or of the date of a date and time); empty for NULL.
QString data(const db::Campo &campo);
// "YYYY-MM-DD" of a date; empty for NULL.
QString dataInvertida(const db::Campo &campo);
// "HH:MM:SS" of a time (or of the time of a date and time); empty for NULL.
QString hora(const db::Campo &campo);
// Money "###,###,##0.00": "1.234,50", "-12,00"; NULL shows "0,00".
QString dinheiro(const db::Campo &campo);
// The same, empty for NULL (grid cells and the few labels that stay empty).
QString dinheiroOuVazio(const db::Campo &campo);
// A rate "#,###,##0.0000": "5,2500"; empty for NULL.
QString taxa(const db::Campo &campo);
// A code kept as a 16-bit whole number; 0 for NULL or a text that is no whole
// number. A number outside that range is a failure (std::overflow_error): it is
// never taken as another code.
qint16 inteiro16(const db::Campo &campo);

// A code and the fixed text it stands for; codes compare as text or, where a
// table says so, as whole numbers.
struct TextoFixo {
    QStringView codigo;
    QStringView texto;
};
// The text of a code in a table compared as text; empty when none.
QString textoDoCodigo(std::span<const TextoFixo> tabela, QStringView codigo);
// The same with the code read as a whole number (" 01" is 1); empty when the code
// is no number or has no row.
QString textoDoNumero(std::span<const TextoFixo> tabela, QStringView codigo);

// The fixed-text tables of the NF-e identification.
std::span<const TextoFixo> tiposNota();           // tpNF: "0-Entrada", "1-Saida"
std::span<const TextoFixo> consumidorFinal();     // indFinal: "0-Normal", "1-CONSUMIDOR FINAL"
std::span<const TextoFixo> processosEmissao();    // procEmi 0 to 3, by number
std::span<const TextoFixo> emissoresDocumento();  // IDF_EM: "0- Emissão própria", "1- Terceiros"
std::span<const TextoFixo> impressoesDanfe();     // tpImp 0 to 5, by number ("4-DANFE NFCe")
std::span<const TextoFixo> formasEmissao();       // tpEmis: "1-normal", "2-contigencia"
// tpAmb: 1 " 1-PRODUÇÃO", any other number " 2-HOMOLOGAÇÃO"; empty for a code that
// is no number.
QString ambiente(QStringView codigo);

// A stamp of who did a step and when: empty without a name; the name alone
// without a date; the name, the separator and the date without a time; else the
// name, date and time apart by the separator ("OPERADOR1-02/10/2020-14:05:09").
QString carimbo(const db::Campo &nome, const db::Campo &data, const db::Campo &hora, QStringView separador);

} // namespace arv::fiscal::vista
