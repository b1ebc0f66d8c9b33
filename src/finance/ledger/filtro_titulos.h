#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The words the lists of payable bills and receivable invoices are filtered by: the
// side a type label names and the date columns of the date filter.
namespace arv::lancamentos {

// Which side a title is on; the settlement's IDtBX carries it (1 receivable, 2 payable).
enum class Lado { Receber = 1, Pagar = 2 };

// "DEBITO" payable bills, "CREDITO" receivable invoices; nullopt for any other word.
std::optional<Lado> ladoDoTipo(QStringView tipo);
QString tipoDoLado(Lado lado);

// The date columns of the date filter, in the order the lists offer them.
enum class ColunaData { Emissao, Ppgto, Vencimento, Pagamento, NotaFatura, NotaFiscal, Duplicata };
// "Data Emissão", "Data Ppgto", "Data Vencto", "Data Pagto", "Data NFFat", "Data NFE", "Data Duplicata".
QString textoColunaData(ColunaData c);
std::optional<ColunaData> colunaDataDoTexto(QStringView texto);
// Whether the side has the column: the fiscal-document and bill dates are the payables' own.
bool ladoTemColuna(Lado lado, ColunaData c);

} // namespace arv::lancamentos
