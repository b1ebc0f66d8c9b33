#pragma once

#include "purchasing/ctrlepf/ctrlepf_despesa_dados.h"

#include "fixture_ctrlepf.h"

#include <QtGlobal>

#include <vector>

namespace arv::teste::ctrlepf {

// The repairer's controls billed by its invoice of 15/05/2024 into an open
// payable through the posting's own writer, federal and ISS withheld, the
// bills due on 20/06/2024.
inline compras::FaturaConcluida postar(std::vector<qint32> controles, const QString &nota, qint64 servico,
                                       int parcelas)
{
    compras::FaturaCtrlepf f;
    f.PSE = 7501;
    f.fornecedor = kReparadora;
    f.controles = std::move(controles);
    const std::optional<compras::ConfiguracaoFiscal> cfg = compras::lerConfiguracaoFiscal(1);
    f.impostos = compras::calcularImpostosServico(texto::Dinheiro::deReais(servico), cfg->aliquotas, true, true);
    f.nrNfse = nota;
    f.dtNfse = QDate(2024, 5, 15);
    f.IDtRPS = 1;
    f.cNopServ = 1;
    f.descricao = QStringLiteral("SERVIÇO");
    f.tOPFI = 1;
    f.fOPFI = 2;
    f.OPFI = 3;
    f.pOPFI = 4;
    f.TPAR = parcelas;
    f.vencimento = QDate(2024, 6, 20);
    const compras::FaturaConcluida r = compras::concluirFaturaCtrlepf(f, sessao());
    if (!r.gravada)
        qFatal("posting refused");
    return r;
}

} // namespace arv::teste::ctrlepf
