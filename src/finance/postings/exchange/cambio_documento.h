#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace arv::impressao {
class EscritorPagina;
}

// The printed document of a discount or factoring operation, from what the screen
// shows: the titles handed over, the revenue's invoices, the payable's bills and
// the statement of the operation's values. It reads no table.
namespace arv::lancamentos::cambio {

struct DocumentoCambio {
    QString empresa;
    QString nCambio;
    QString contratada;
    QString NR_RECEITA, NR_DESPESA;
    // One row per title: especie, titulo, vencto, vl.fatura, vl.face, vl.compra,
    // ad valorem, tarifa, imposto, desconto, liquido, sacado.
    std::vector<QStringList> titulos;
    // One row per invoice: number, instalment, issue, value, due, document, type, form, operation.
    std::vector<QStringList> creditos;
    // One row per bill: number, instalment, party, due, value, type, form, operation.
    std::vector<QStringList> debitos;
    QString vFace, vCompra, vADValor, vDespServ, vOutras, vTarifa, vISS, vIOF, vImpostos, vLiqOperacao;
    QString vDebito, vCredito, vAcerto, vLiquido;
};

// Landscape, Arial; a page break when a list passes 78 lines, with the list's
// heading again; the footer "CAMBIO" 1.01 on every page.
void DOCIMPR_CAMBIO(impressao::EscritorPagina &e, const DocumentoCambio &d);

} // namespace arv::lancamentos::cambio
