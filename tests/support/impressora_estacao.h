#pragma once

#include "banco_teste.h"

#include "core/print/impressoras.h"

#include <QString>

namespace arv::teste {

// A workstation whose report printer is not the run's current one ("PDF"), for
// the screens that must print on the current printer and switch none. Sets the
// session's workstation while it lives; the printer list is the test's own.
class EstacaoComImpressora {
public:
    EstacaoComImpressora(qint32 &cCUARV, const QString &impressoraDaEstacao) : cCUARV_(cCUARV), antes_(cCUARV)
    {
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("INSERT INTO arventis_computador_printer (cCUARV, DEVICE_ETIQUETA, DEVICE_RELATORIO, "
                           "DEVICE_CUPOM, DEVICE_DANFE, SIT_REG) VALUES (%1, 'PDF', '%2', 'PDF', 'PDF', 'E')")
                .arg(kEstacao)
                .arg(impressoraDaEstacao));
        impressao::SELECIONAR_IMPRESSORA(QStringLiteral("PDF"));
        cCUARV_ = kEstacao;
    }
    ~EstacaoComImpressora()
    {
        cCUARV_ = antes_;
        impressao::esquecerImpressoraAtual();
        BancoTeste::atual().executarScript(
            QStringLiteral("arventis"),
            QStringLiteral("DELETE FROM arventis_computador_printer WHERE cCUARV = %1").arg(kEstacao));
    }
    EstacaoComImpressora(const EstacaoComImpressora &) = delete;
    EstacaoComImpressora &operator=(const EstacaoComImpressora &) = delete;

    static constexpr qint32 kEstacao = 77;

private:
    qint32 &cCUARV_;
    qint32 antes_;
};

} // namespace arv::teste
