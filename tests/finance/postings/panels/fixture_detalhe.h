#pragma once

// What the detail query's tests start each case from: no postings, the supplier
// 200 and the client 100 of the postings they write, no message seen; and no
// screen left open after a case.
#include "../../ledger/fixture_lancamentos.h"
#include "servicos_teste.h"

#include "core/db/relogio.h"
#include "finance/postings/panels/financeiro_frmcsta_detalhe_duplifat.h"

#include <QApplication>
#include <QDialog>
#include <QStringList>

namespace arv::teste::detalhe {

// The test's session, with the references loaded and the clock on 22/01/2024 09:00.
inline db::Sessao prepararTeste()
{
    lancamentos::carregarReferencias();
    db::definirRelogio([] { return QDateTime(QDate(2024, 1, 22), QTime(9, 0)); });
    return lancamentos::sessao();
}

// The screen as its opener leaves it; it deletes itself when closed.
inline arv::lancamentos::FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT *abrir(const db::Sessao &sessao, const QString &contexto)
{
    auto *t = new arv::lancamentos::FINANCEIRO_FRMCSTA_DETALHE_DUPLIFAT(sessao, contexto);
    t->setAttribute(Qt::WA_DeleteOnClose);
    t->iniciar();
    t->show();
    return t;
}

inline void prepararCaso(const QStringList &outrasTabelas = {})
{
    lancamentos::limparEscritas();
    BancoTeste::atual().limpar(QStringLiteral("arventis"),
                               QStringList{QStringLiteral("SIS_RS_FORNECEDOR"), QStringLiteral("SIS_RS_CLIENTE")}
                                   + outrasTabelas);
    lancamentos::rodar(QStringLiteral("INSERT INTO SIS_RS_FORNECEDOR (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
                                      "(200, 'FORNECEDOR TESTE', 4, 1, 'E');"
                                      "INSERT INTO SIS_RS_CLIENTE (CRS, RAZAO_SOCIAL, IDtRS, IDcRS, SIT_REG) VALUES "
                                      "(100, 'CLIENTE TESTE', 1, 1, 'E');"));
    Servicos::atual().limpar();
}

inline void fecharTelas()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog *>(w))
            w->close();
    Servicos::atual().limpar();
}

} // namespace arv::teste::detalhe
