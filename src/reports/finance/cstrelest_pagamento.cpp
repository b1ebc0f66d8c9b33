// The finance query's payment filters: the payment-means cascade (type > form >
// operation), the paid date and value, and the current account whose bank details
// the paid filters show.

#include "reports/finance/financeiro_frmcstrelest_fin.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/validacao.h"
#include "finance/registrations/operations/catalogo_opfi.h"
#include "reports/finance/cstrelest_interno.h"
#include "reports/frame/tela_relatorio.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace arv::relatorios {

using namespace cstrelest;

namespace {

// A list fixed to one entry: the name shown and the code it stands for, if any.
void fixar(QComboBox *c, const QString &nome, std::optional<qint32> codigo)
{
    c->clear();
    c->addItem(nome, codigo ? QVariant(*codigo) : QVariant());
    c->setCurrentIndex(0);
    c->setEnabled(false);
}

} // namespace

void FINANCEIRO_FRMCSTRELEST_FIN::ligarOpfi()
{
    aoEscolher(CMBTIPO_OPFI, "F-518-05125", QStringLiteral("CMBTIPO_OPFI_Click "), [this] { CMBTIPO_OPFI_Click(); });
    aoEscolher(CMBFORMA_OPFI, "F-518-05127", QStringLiteral("CMBFORMA_OPFI_Click "), [this] {
        if (CMBFORMA_OPFI->currentText().isEmpty())
            return;
        fOpfi_ = CMBFORMA_OPFI->currentData().toInt();
        ATUALIZAR_PESQUISA();
    });
    aoEscolher(CMBOPERACAO_FINANCEIRA, "F-518-05129", QStringLiteral("CMBOPERACAO_FINANCEIRA_Click "), [this] {
        if (CMBOPERACAO_FINANCEIRA->currentText().isEmpty())
            return;
        opfi_ = CMBOPERACAO_FINANCEIRA->currentData().toInt();
        CMBPAGAMENTO->setCurrentIndex(-1);
        ATUALIZAR_PESQUISA();
    });
    // The clears go down the cascade: a type takes its form and operation with it.
    auto limparOperacao = [this] {
        CMBOPERACAO_FINANCEIRA->setCurrentIndex(-1);
        if (!CMBPAGAMENTO->currentData().isValid())
            opfi_.reset();
        ATUALIZAR_PESQUISA();
    };
    auto limparForma = [this, limparOperacao] {
        CMBFORMA_OPFI->setCurrentIndex(-1);
        fOpfi_.reset();
        limparOperacao();
    };
    aoRotulo(LBLMOPFI, "F-518-05130", QStringLiteral("LBLMTIPO_OPFI_Click "), limparOperacao);
    aoRotulo(LBLMFORMA_OPFI, "F-518-05128", QStringLiteral("LBLMFORMA_OPFI_Click "), limparForma);
    aoRotulo(LBLMTIPO_OPFI, "F-518-05126", QStringLiteral("LBLMTIPO_OPFI_Click "), [this, limparForma] {
        CMBTIPO_OPFI->setCurrentIndex(-1);
        tOpfi_.reset();
        CMBFORMA_OPFI->setEnabled(false);
        CMBOPERACAO_FINANCEIRA->setEnabled(false);
        limparForma();
    });
}

void FINANCEIRO_FRMCSTRELEST_FIN::CMBTIPO_OPFI_Click()
{
    const QString tipo = CMBTIPO_OPFI->currentText();
    if (tipo.isEmpty())
        return;
    CMBOPERACAO_FINANCEIRA->setEnabled(true);
    CMBOPERACAO_FINANCEIRA->clear();
    if (!CMBPAGAMENTO->currentData().isValid())
        opfi_.reset();
    const qint32 t = CMBTIPO_OPFI->currentData().toInt();
    tOpfi_ = t;
    if (t == 1) {
        // On time: the terms of the type to choose from, and its operations.
        CMBFORMA_OPFI->setEnabled(true);
        preencherComCodigos(CMBFORMA_OPFI, cadastros::itensFormasDoTipo(t));
        fOpfi_.reset();
        preencherComCodigos(CMBOPERACAO_FINANCEIRA, cadastros::itensOperacoesComFlags({QStringLiteral("SELD"), QStringLiteral("P_AP")}));
        // The term is the next to choose: first for Tab.
        ui::primeiroNaTabulacao(CMBFORMA_OPFI);
        ATUALIZAR_PESQUISA();
        return;
    }
    // Any other type stands for the form of its own name; type 4 for form 4.
    fixar(CMBFORMA_OPFI, tipo, t == 4 ? 4 : cadastros::codigoForma(tipo));
    fOpfi_ = CMBFORMA_OPFI->currentData().toInt();
    switch (t) {
    case 2:
        preencherComCodigos(CMBOPERACAO_FINANCEIRA, cadastros::itensOperacoesComFlags({QStringLiteral("SELD"), QStringLiteral("P_AV")}));
        break;
    case 3: preencherComCodigos(CMBOPERACAO_FINANCEIRA, cadastros::itensTiposComoOperacoes(QStringLiteral("P_PA"))); break;
    case 4:
        // No operation of its own: the operation shows the type and narrows nothing.
        fixar(CMBOPERACAO_FINANCEIRA, tipo, std::nullopt);
        break;
    case 8:
        fixar(CMBOPERACAO_FINANCEIRA, CMBFORMA_OPFI->currentText(), std::nullopt);
        break;
    case 5:
    case 6:
    case 7:
    case 9:
    case 10:
    case 17:
        // The operation named like the type ("0" when there is none).
        fixar(CMBOPERACAO_FINANCEIRA, tipo, cadastros::codigoOperacao(tipo));
        opfi_ = CMBOPERACAO_FINANCEIRA->currentData().toInt();
        CMBPAGAMENTO->setCurrentIndex(-1);
        break;
    case 16:
        preencherComCodigos(CMBOPERACAO_FINANCEIRA, cadastros::itensOperacoesComFlags({QStringLiteral("SELD"), QStringLiteral("P_DP")}));
        break;
    default: preencherComCodigos(CMBOPERACAO_FINANCEIRA, cadastros::itensOperacoesComFlags({QStringLiteral("P_DF")})); break;
    }
    ATUALIZAR_PESQUISA();
}

void FINANCEIRO_FRMCSTRELEST_FIN::ligarPagamento()
{
    aoTecla(MSKDT_PAGO, "F-518-05116", QStringLiteral("MSKDT_VENCTO_KeyPress "), [this](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) == 13)
            ATUALIZAR_PESQUISA();
        return false;
    });
    ui::aoSairDataDaPesquisa(*this, MSKDT_PAGO, "F-518-05117", QStringLiteral("MSKDT_PAGO_LostFocus"),
                             [this] { ATUALIZAR_PESQUISA(); });
    aoRotulo(LBLMDT_PAGO, "F-518-05118", QStringLiteral("LBLMDT_PAGO_Click "), [this] {
        MSKDT_PAGO->esvaziar();
        ATUALIZAR_PESQUISA();
        MSKDT_PAGO->setFocus(Qt::OtherFocusReason);
    });
    aoTecla(TXTvPago, "F-518-05119", QStringLiteral("TXTvPago_KeyPress "),
            [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) == 13; });
    // Typed, or emptied by hand, the paid value changes the next search.
    aoSair(TXTvPago, "F-518-05120", QStringLiteral("TXTvPago_LostFocus"), [this] {
        if (!TXTvPago->text().isEmpty() || ui::esvaziadaPeloUsuario(TXTvPago))
            ATUALIZAR_PESQUISA();
    });
    aoRotulo(LBLMVALORPAGO, "F-518-05121", QStringLiteral("LBLMVALORPAGO_Click "), [this] {
        TXTvPago->clear();
        ATUALIZAR_PESQUISA();
        TXTvPago->setFocus(Qt::OtherFocusReason);
    });

    // The account: its list by state, its bank details once chosen.
    connect(OPTCCATIVA, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0052-05094"), QStringLiteral("OPTCCATIVA_Click"), [this] { CARREGAR_CONTACORRENTE(); });
    });
    connect(OPTCCENCERRADA, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0052-05095"), QStringLiteral("OPTCCENCERRADA_Click "),
                [this] { CARREGAR_CONTACORRENTE(); });
    });
    connect(OPTCCTODAS, &QRadioButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0052-05096"), QStringLiteral("OPTCCTODAS_Click "), [this] { CARREGAR_CONTACORRENTE(); });
    });
    aoEscolher(CMBNOME_CONTA, "F-518-05091", QStringLiteral("CMBNOME_CONTA_Click"), [this] {
        if (CMBNOME_CONTA->currentText().isEmpty())
            return;
        cCTA_ = CMBNOME_CONTA->currentData().toInt();
        ATUALIZAR_PESQUISA();
        guardar(QStringLiteral("F-0052-05100"), QStringLiteral("EXIBIR_FRACONTA_CORRENTE"),
                [this] { EXIBIR_FRACONTA_CORRENTE(); });
    });
    auto outraConta = [this] {
        FRACONTA_MOVIMENTO_CORRENTE->hide();
        FRACONTA_MOVIMENTO->show();
        esquecerConta();
    };
    aoRotulo(LBLNOMECTA_CORRENTE, "F-0052-05099", QStringLiteral("LBLNOMECTA_CORRENTE_Click"), outraConta);
    aoRotulo(LBLAGENCIA, "F-0052-05097", QStringLiteral("LBLAGENCIA_Click"), outraConta);
    aoRotulo(LBLFANTASIABCO, "F-0052-05098", QStringLiteral("LBLFANTASIABCO_Click"), outraConta);
    aoRotulo(LBLMCONTA, "F-518-05102", QStringLiteral("LBLMCONTA_Click"), [this] { esquecerConta(); });
}

void FINANCEIRO_FRMCSTRELEST_FIN::esquecerConta()
{
    CMBNOME_CONTA->setPlaceholderText(QString());
    CMBNOME_CONTA->setCurrentIndex(-1);
    cCTA_.reset();
}

void FINANCEIRO_FRMCSTRELEST_FIN::CMBTIPO_CONTA_Click()
{
    if (CMBTIPO_CONTA->currentText() == u"CONTA CORRENTE")
        CARREGAR_CONTACORRENTE();
}

void FINANCEIRO_FRMCSTRELEST_FIN::CARREGAR_CONTACORRENTE()
{
    // Its own tag, whichever handler asked for the list.
    guardar(QStringLiteral("F-0052-05093"), QStringLiteral("CARREGAR_CONTACORRENTE"), [this] { carregarContas(); });
}

void FINANCEIRO_FRMCSTRELEST_FIN::carregarContas()
{
    using financeiro::SituacaoConta;
    const SituacaoConta s = OPTCCATIVA->isChecked()       ? SituacaoConta::Ativas
                          : OPTCCENCERRADA->isChecked()   ? SituacaoConta::Encerradas
                                                          : SituacaoConta::Todas;
    // Another state lists other accounts; the account chosen stays chosen, its name
    // still shown where the new list does not hold it.
    const QString escolhida = !cCTA_                             ? QString()
                            : CMBNOME_CONTA->currentIndex() < 0 ? CMBNOME_CONTA->placeholderText()
                                                                : CMBNOME_CONTA->currentText();
    CMBNOME_CONTA->clear();
    for (const financeiro::ItemFiltro &i : financeiro::contasCorrentes(s))
        CMBNOME_CONTA->addItem(i.nome, i.codigo);
    // The placeholder first: emptied while no entry is current, it makes the first current.
    const int i = cCTA_ ? CMBNOME_CONTA->findData(*cCTA_) : -1;
    CMBNOME_CONTA->setPlaceholderText(i < 0 ? escolhida : QString());
    CMBNOME_CONTA->setCurrentIndex(i);
}

void FINANCEIRO_FRMCSTRELEST_FIN::EXIBIR_FRACONTA_CORRENTE()
{
    if (const std::optional<financeiro::DetalheConta> d = financeiro::detalheConta(cCTA_.value_or(0))) {
        LBLNOMECTA_CORRENTE->setText(d->nome);
        LBLAGENCIA->setText(d->agencia);
        LBLFANTASIABCO->setText(d->banco);
    } else {
        // An account deleted since the list was filled chooses none: the account
        // shown before must not stand beside its name.
        for (QLabel *l : {LBLNOMECTA_CORRENTE, LBLAGENCIA, LBLFANTASIABCO})
            l->clear();
        esquecerConta();
    }
    FRACONTA_MOVIMENTO->hide();
    FRACONTA_MOVIMENTO_CORRENTE->show();
}

} // namespace arv::relatorios
