#include "parties/filtro_parte.h"

#include "core/db/leitura.h"
#include "parties/fonte_nomes.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>

namespace arv::partes {

namespace {

std::optional<qint32> numero(const QString &texto)
{
    if (const std::optional<qint64> n = db::chaveNumerica(texto))
        return static_cast<qint32>(*n);
    return std::nullopt;
}

} // namespace

PainelParte *criarFiltroParte(const db::Sessao &sessao, const QString &titulo, QWidget *pai)
{
    return criarFiltroParte(sessao, titulo, pai, fonteNomes());
}

PainelParte *criarFiltroParte(const db::Sessao &sessao, const QString &titulo, QWidget *pai,
                              FonteParte fonte)
{
    auto *p = new PainelParte(sessao, std::move(fonte), PainelParte::Exibicao::Alternada, pai);
    p->definirTituloFilial(titulo);
    p->FRARAZAO->setObjectName(QStringLiteral("FRARAZAOSOCIAL"));
    p->FRARAZAO->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    p->LBLMTIPORAZAO->setObjectName(QStringLiteral("LBLTIPORS"));
    p->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    p->LBLMTIPORAZAO->setCursor(Qt::PointingHandCursor);
    p->LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    return p;
}

ParteFiltro parteDoFiltro(const PainelParte &filtro, bool tipoSozinho)
{
    ParteFiltro r;
    const bool escolhida = !filtro.CMBRAZAOSOCIAL->currentText().isEmpty();
    if (!escolhida && !tipoSozinho)
        return r;
    r.idtRS = numero(filtro.parte.IDtRS);
    if (escolhida) {
        r.crs = numero(filtro.parte.CRS);
        r.matrizEFiliais = filtro.parte.tipoEscolha == u"MATRIZ + FILIAL";
    }
    return r;
}

void reiniciarFiltroParte(PainelParte &filtro)
{
    filtro.reiniciarEscolha();
}

} // namespace arv::partes
