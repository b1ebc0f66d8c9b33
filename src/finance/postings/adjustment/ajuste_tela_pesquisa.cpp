// The title adjustment's search: the party, the date filter, the invoice note and
// the bill boxes, what leaving each box checks, and the filter the search runs with.

#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"

#include "core/records/guardas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/ledger/notas_fiscais.h"
#include "finance/postings/adjustment/ajuste_tela_interno.h"
#include "finance/postings/cabecalho_dividido.h"
#include "parties/painel_parte.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace arv::lancamentos {

using namespace ajuste_tela;

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::ATUALIZAR_PESQUISA()
{
    guardar(QStringLiteral("F-0248-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [this] { BTPESQUISAR->show(); });
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBRAZAOSOCIAL_Click()
{
    PAINEL->CMBRAZAOSOCIAL_Click();
    if (!PAINEL->LBLRAZAOSOCIAL->text().isEmpty()) {
        botao(Botao::BtCancelar)->show();
        ATUALIZAR_PESQUISA();
    }
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::LBLRAZAOSOCIAL_Click()
{
    PAINEL->reiniciarEscolha();
    // The party given up is a filter changed: the search hidden after the last one
    // is offered again, or the titles of every party could not be looked for.
    ATUALIZAR_PESQUISA();
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMAJUSTE_FINANCEIRO::CONSISTE_TEMPO()
{
    std::optional<ui::Inconsistencia> falha;
    guardar(QStringLiteral("F-0248-00550"), QStringLiteral("CONSISTE_TEMPO"), [this, &falha] {
        const QString tipo = CMBDATA->currentText();
        auto faltando = [&](QWidget *caixa, const QString &texto) {
            informar(this, texto);
            falha = ui::Inconsistencia::jaMostrada(caixa);
        };
        auto recusada = [&](QWidget *caixa) { falha = ui::Inconsistencia::jaMostrada(caixa); };
        const QString t = MSKDATA->texto();
        if (tipo == u"ANO") {
            if (t == u"____")
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR O ANO DA PESQUISA"));
            else if (!ui::CONSISTIR_ANO(t))
                recusada(MSKDATA);
        } else if (tipo == u"DIA/MES/ANO") {
            if (t == kDataVazia)
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR A DATA A SER PESQUISADO"));
            else if (!ui::CONSISTIR_DATA(t))
                recusada(MSKDATA);
        } else if (tipo == u"DIA/MES") {
            if (t == u"__/__")
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"));
            else if (!ui::CONSISTIR_DIA_MES(t))
                recusada(MSKDATA);
        } else if (tipo == u"DIA/ANO") {
            if (t == u"__/____")
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"));
            else if (!ui::CONSISTIR_DIA_ANO(t))
                recusada(MSKDATA);
        } else if (tipo == u"MES/ANO") {
            if (t == u"__/____")
                faltando(MSKDATA, QStringLiteral("FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"));
            else if (!ui::CONSISTIR_MES_ANO(t))
                recusada(MSKDATA);
        } else if (tipo == u"PERIODO") {
            const QString inicio = MSKDATAINICIO->texto();
            const QString fim = MSKDATAFIM->texto();
            if (inicio == kDataVazia)
                faltando(MSKDATAINICIO, QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"));
            else if (fim == kDataVazia)
                faltando(MSKDATAFIM, QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"));
            else if (!ui::CONSISTIR_DATA(inicio))
                recusada(MSKDATAINICIO);
            else if (!ui::CONSISTIR_DATA(fim))
                recusada(MSKDATAFIM);
            else if (!ui::CONSISTIR_PERIODO(inicio, fim))
                recusada(MSKDATAFIM);
        }
    });
    return falha;
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::CMBMODELO_NFFATURA_Click()
{
    if (CMBMODELO_NFFATURA->currentText().isEmpty())
        return;
    TXTNR_NFFAT->clear();
    LBLmDFat = QString::number(codigoModeloNota(CMBMODELO_NFFATURA->currentText()));
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::OPTNFFATURA_Click()
{
    OPTNFFATURA->setChecked(true);
    LBLTIPO = QStringLiteral("CREDITO");
    LBLMDESPREC->setText(QStringLiteral("   NR RECEITA           NR FATURA        VALOR FATURA      EMISSÃO  VENCTO"));
    dividirCabecalho(*LBLMDESPREC, legendasNumeros_);
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::OPTNFDUPLICATA_Click()
{
    OPTNFDUPLICATA->setChecked(true);
    LBLTIPO = QStringLiteral("DEBITO");
    LBLMDESPREC->setText(QStringLiteral("  NR DESPESA        NR DUPLICATA   VALOR DUPLICATA   EMISSÃO  VENCTO"));
    dividirCabecalho(*LBLMDESPREC, legendasNumeros_);
}

bool FINANCEIRO_FRMAJUSTE_FINANCEIRO::eventFilter(QObject *alvo, QEvent *e)
{
    if (e->type() == QEvent::FocusOut) {
        // Switching windows or opening a list is not leaving the box.
        const Qt::FocusReason motivo = static_cast<QFocusEvent *>(e)->reason();
        if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason)
            sairDaCaixa(alvo);
    }
    return ui::Tela::eventFilter(alvo, e);
}

// What leaving each box checks. A filter box emptied by hand narrows the search no
// more: it is offered again, as for a value accepted.
void FINANCEIRO_FRMAJUSTE_FINANCEIRO::sairDaCaixa(QObject *caixa)
{
    const QString g = QStringLiteral("F-0248-");
    if (caixa == TXTNR_NFFAT) {
        guardar(g + QStringLiteral("00560"), QStringLiteral("TXTNR_NFFAT_LostFocus"), [&] {
            // A box emptied by hand narrows the next search no more: a change too.
            if (TXTNR_NFFAT->text().isEmpty()) {
                if (ui::esvaziadaPeloUsuario(TXTNR_NFFAT))
                    ATUALIZAR_PESQUISA();
                return;
            }
            const qint32 modelo = LBLmDFat.isEmpty() ? kQualquerModelo : LBLmDFat.toInt();
            // Pasted text that reads as no number names no note: told not found.
            bool ok = false;
            const qint32 nr = TXTNR_NFFAT->text().toInt(&ok);
            // A note accepted narrows the next search, as the bill number does: it is offered.
            if (ui::aceitar(CONSISTIR_NF_FATURA_DC(modelo, LBLTIPO, ok ? std::optional<qint64>(nr) : std::nullopt),
                            this)) {
                ATUALIZAR_PESQUISA();
                return;
            }
            ui::recusarNumero(TXTNR_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
        });
    } else if (caixa == MSKDT_NFFAT) {
        guardar(g + QStringLiteral("00564"), QStringLiteral("MSKDT_NFFAT_LostFocus"), [&] {
            if (MSKDT_NFFAT->texto() == kDataVazia) {
                if (ui::esvaziadaPeloUsuario(MSKDT_NFFAT))
                    ATUALIZAR_PESQUISA();
                return;
            }
            if (ui::CONSISTIR_DATA(MSKDT_NFFAT->texto()))
                ATUALIZAR_PESQUISA();
            else
                ui::recusarData(MSKDT_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
        });
    } else if (caixa == TXTNR_DESPREC) {
        guardar(g + QStringLiteral("05005"), QStringLiteral("TXTNR_DESPREC_LostFocus"), [&] {
            if (!TXTNR_DESPREC->text().isEmpty() || ui::esvaziadaPeloUsuario(TXTNR_DESPREC))
                ATUALIZAR_PESQUISA();
        });
    } else if (caixa == TXTNR_DUPLFAT) {
        guardar(g + QStringLiteral("05007"), QStringLiteral("TXTNR_DUPLFAT_LostFocus"), [&] {
            if (TXTNR_DUPLFAT->text().isEmpty()) {
                if (ui::esvaziadaPeloUsuario(TXTNR_DUPLFAT))
                    ATUALIZAR_PESQUISA();
                return;
            }
            // A bill accepted narrows the next search: it is offered again. Pasted
            // text that reads as no number names no bill: told not found, never
            // checked as bill 0.
            bool ok = false;
            const qint64 nr = TXTNR_DUPLFAT->text().trimmed().toLongLong(&ok);
            if (ui::aceitar(db::CONSISTIR_DUPLICATA_EXISTE(ok ? std::optional<qint64>(nr) : std::nullopt), this)) {
                ATUALIZAR_PESQUISA();
                return;
            }
            ui::recusarNumero(TXTNR_DUPLFAT, [this] { ATUALIZAR_PESQUISA(); });
        });
    } else if (caixa == TXTvDuplFat) {
        guardar(g + QStringLiteral("05010"), QStringLiteral("TXTvDuplFat_LostFocus"), [&] {
            if (!TXTvDuplFat->text().isEmpty() || ui::esvaziadaPeloUsuario(TXTvDuplFat))
                ATUALIZAR_PESQUISA();
        });
    } else if (caixa == MSKDT_EM) {
        guardar(g + QStringLiteral("05012"), QStringLiteral("MSKDT_EM_LostFocus"), [&] {
            if (MSKDT_EM->texto() == kDataVazia) {
                if (ui::esvaziadaPeloUsuario(MSKDT_EM))
                    ATUALIZAR_PESQUISA();
                return;
            }
            if (ui::CONSISTIR_DATA_PASSADA(MSKDT_EM->texto(), sessao().data))
                ATUALIZAR_PESQUISA();
            else
                ui::recusarData(MSKDT_EM, [this] { ATUALIZAR_PESQUISA(); });
        });
    } else if (caixa == MSKDT_VENCTO) {
        guardar(g + QStringLiteral("05014"), QStringLiteral("MSKDT_VENCTO_LostFocus"), [&] {
            if (MSKDT_VENCTO->texto() == kDataVazia) {
                if (ui::esvaziadaPeloUsuario(MSKDT_VENCTO))
                    ATUALIZAR_PESQUISA();
                return;
            }
            if (ui::CONSISTIR_DATA(MSKDT_VENCTO->texto()))
                ATUALIZAR_PESQUISA();
            else
                ui::recusarData(MSKDT_VENCTO, [this] { ATUALIZAR_PESQUISA(); });
        });
    } else if (caixa == MSKDT_PROROGAR) {
        guardar(proc::MSKDT_PROROGAR_LostFocus, QStringLiteral("MSKDT_PROROGAR_LostFocus"), [&] {
            const QString d = MSKDT_PROROGAR->texto();
            if (d == kDataVazia)
                return;
            const bool valida = CHKVALIDA->isChecked() ? ui::CONSISTIR_DATA(d) : ui::CONSISTIR_DATA_LANCAMENTO(d, sessao().data);
            if (!valida)
                MSKDT_PROROGAR->setText(kDataVazia);
        });
    }
}

FiltroTitulos FINANCEIRO_FRMAJUSTE_FINANCEIRO::filtro() const
{
    FiltroTitulos f;
    f.colunaData = CMBFILTRO->currentText();
    f.tipoData = CMBDATA->currentText();
    f.data = MSKDATA->texto();
    f.inicio = MSKDATAINICIO->texto();
    f.fim = MSKDATAFIM->texto();
    f.comParte = !PAINEL->CMBRAZAOSOCIAL->currentText().isEmpty();
    f.IDtRS = PAINEL->parte.IDtRS;
    f.CRS = PAINEL->parte.CRS;
    f.NR_NFFAT = TXTNR_NFFAT->text();
    f.DT_NFFAT = MSKDT_NFFAT->texto();
    f.mDFat = LBLmDFat;
    f.NR_DESPESA = TXTNR_DESPREC->text();
    f.NR_DUPLICATA = TXTNR_DUPLFAT->text();
    f.vDUPLICATA = TXTvDuplFat->text();
    f.DT_EM = MSKDT_EM->texto();
    f.DT_VCTO = MSKDT_VENCTO->texto();
    f.ordem = CMBORDENAR->currentText();
    return f;
}

void FINANCEIRO_FRMAJUSTE_FINANCEIRO::BTPESQUISAR_Click()
{
    if (!consistir())
        return;
    ui::lembrarFiltrosDaPesquisa(this);
    if (PRC == kProcessoDuplicata)
        guardar(proc::CARREGAR_GRIDDUPLICATA, QStringLiteral("CARREGAR_GRIDDUPLICATA"), [this] { CARREGAR_GRIDDUPLICATA(); });
}

} // namespace arv::lancamentos
