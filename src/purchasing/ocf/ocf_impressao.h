#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace arv::db {
class Conexao;
struct Sessao;
} // namespace arv::db
namespace arv::impressao {
class EscritorPagina;
}

// The printed supplier purchase order (OCF): header, supplier, payment terms,
// the supplier order's items and the cash forecast, on the narrow page frame.
namespace arv::compras {

struct FolhaOcf {
    QString nrOcf, ocf, emissao, validade, emitente, nrPcfor, status;
    QString fornecedor, endereco, bairro, cidade, cep, telefone, documento, inscricao;
    QString tipo, forma, operacao, prazo, parcelas;
    QString produtos, transporte, outros, total;
    // Item lines: item, code, description, quantity, unit price, total, currency.
    std::vector<QStringList> itens;
    // Forecast lines: instalment, date, value, operation.
    std::vector<QStringList> previsao;
};

// Reads the live order with its items and forecast; nullopt when the number is
// no live order.
std::optional<FolhaOcf> lerFolhaOcf(db::Conexao &c, qint64 nrOcf);

// Prints the sheet in portrait, a new page whenever the next line would not fit
// above the footer, and ends the document. A reprint carries the footer's mark.
void IMPRIMIR_OCF(impressao::EscritorPagina &e, const FolhaOcf &f, const QString &versao, bool reimpressao);

// Prints on the workstation's report printer, or to a PDF the desktop opens when
// the workstation has no printer.
void imprimirOcf(const db::Sessao &sessao, const FolhaOcf &f, bool reimpressao);

} // namespace arv::compras
