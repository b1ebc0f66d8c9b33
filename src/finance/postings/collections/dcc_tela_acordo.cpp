// The collections desk's debt agreement page: kind and reasons, charges, due date
// and instalments of the agreement that replaces the party's listed bills, the
// manager's consent and the closing; and the payment-date frame no choice stores.

#include "finance/postings/collections/financeiro_frmdcc.h"

#include "core/db/configuracao.h"
#include "core/db/falha_passo.h"
#include "core/ui/autorizacao.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/falha_passo_tela.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace arv::lancamentos {

namespace kit = ui::kit;

namespace {

// The agreement's figures: amounts, right-aligned in a frame wider than the kit's values.
constexpr kit::Rotulo kValorAcordo{kit::Moldura::Painel, 120, Qt::AlignRight | Qt::AlignVCenter};

// An amount of `casas` decimals as plain text: no thousands point, only the
// decimals it needs ("1150", "1234,5", "383,3333").
QString textoSimples(qint64 unidades, int casas)
{
    qint64 escala = 1;
    for (int i = 0; i < casas; ++i)
        escala *= 10;
    const bool negativo = unidades < 0;
    const qint64 a = negativo ? -unidades : unidades;
    QString t = QString::number(a / escala);
    QString fracao = QStringLiteral("%1").arg(a % escala, casas, 10, QLatin1Char('0'));
    while (fracao.endsWith(u'0'))
        fracao.chop(1);
    if (!fracao.isEmpty())
        t += u',' + fracao;
    return negativo ? u'-' + t : t;
}

// An amount as the page reads it: a third decimal typed is rounded to the cent,
// not taken for no amount at all.
texto::Dinheiro lido(const QString &t)
{
    return texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima).value_or(texto::Dinheiro());
}

// The charges as typed: the keys let no sign in, so pasted negative charges are
// none, as text without digits.
texto::Dinheiro encargoDigitado(const QString &t)
{
    return std::max(lido(t), texto::Dinheiro());
}

// Whether the charges box holds charges the page counts: a pasted text with no
// amount, or a pasted negative, counts as none.
bool contaComoEncargo(const QString &t)
{
    const auto v = texto::Dinheiro::doBrasil(t, texto::Arredondamento::MetadeParaCima);
    return v && *v >= texto::Dinheiro();
}

std::optional<qint32> inteiro(const QString &t)
{
    bool ok = false;
    const qint32 v = t.toInt(&ok);
    return ok ? std::optional<qint32>(v) : std::nullopt;
}

} // namespace

// ---- Layout -----------------------------------------------------------------------------------

void FINANCEIRO_FRMDCC::montarAcordo()
{
    PAGINA_ACORDO = new QWidget(this);
    FRAACORDO = kit::quadro(this, "FRAACORDO", QStringLiteral("ACORDO DE DIVIDA "));
    CMBTIPO_ACORDO = kit::lista(FRAACORDO, "CMBTIPO_ACORDO");
    CMBMOTIVO = kit::lista(FRAACORDO, "CMBMOTIVO");
    TXTJUSTIFICATIVA = kit::caixa(FRAACORDO, "TXTJUSTIFICATIVA");
    // The debt's plan: what is owed, the charges, the agreed value, its instalments and due date.
    FRAPARCELAMENTO = kit::quadro(FRAACORDO, "FRAPARCELAMENTO", QStringLiteral("PARCELAMENTO DA DIVIDA"));
    LBLTOTDIVIDA = kit::valor(FRAPARCELAMENTO, "LBLTOTDIVIDA", kValorAcordo);
    TXTENCARGO = kit::caixa(FRAPARCELAMENTO, "TXTENCARGO");
    LBLVLACORDO = kit::valor(FRAPARCELAMENTO, "LBLVLACORDO", kValorAcordo);
    CMBPARCELA = kit::lista(FRAPARCELAMENTO, "CMBPARCELA");
    LBLVLPARCELA = kit::valor(FRAPARCELAMENTO, "LBLVLPARCELA", kValorAcordo);
    MSKVENC = kit::caixaMascara(FRAPARCELAMENTO, "MSKVENC");
    LBLnAcordo = kit::valor(FRAACORDO, "LBLnAcordo", kValorAcordo);
    LBLFC_DT_HR_EM_ACORDO = kit::valor(FRAACORDO, "LBLFC_DT_HR_EM_ACORDO", kValorAcordo);
    LBLFC_DT_HR_EM_ACORDO->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    BtConcluir = kit::botao(this, "BtConcluir", QStringLiteral("Concluir"));

    auto *parc = new QFormLayout(FRAPARCELAMENTO);
    parc->addRow(QStringLiteral("TOTAL DIVIDA"), LBLTOTDIVIDA);
    parc->addRow(QStringLiteral("ENCARGOS"), TXTENCARGO);
    parc->addRow(QStringLiteral("VALOR ACORDO"), LBLVLACORDO);
    parc->addRow(QStringLiteral("PARCELAS"), CMBPARCELA);
    parc->addRow(QStringLiteral("VALOR PARCELAS"), LBLVLPARCELA);
    parc->addRow(QStringLiteral("VENCIMENTO"), MSKVENC);

    auto *f = new QFormLayout(FRAACORDO);
    f->addRow(QStringLiteral("nAcordo"), LBLnAcordo);
    f->addRow(QStringLiteral("EMITIDO POR -DATA E HORA"), LBLFC_DT_HR_EM_ACORDO);
    f->addRow(QStringLiteral("TIPO DE ACORDO"), CMBTIPO_ACORDO);
    f->addRow(QStringLiteral("JUSTIFICATIVA DO AJUSTE  -maximo de 255 caracters"), CMBMOTIVO);
    f->addRow(QString(), TXTJUSTIFICATIVA);
    f->addRow(FRAPARCELAMENTO);
    (new QVBoxLayout(PAGINA_ACORDO))->addWidget(FRAACORDO);

    for (QComboBox *c : {CMBTIPO_ACORDO, CMBMOTIVO, CMBPARCELA})
        ui::eventos::semDigitacao(c);
    for (int n = 1; n <= dcc::kMaximoParcelasAcordo; ++n)
        CMBPARCELA->addItem(QString::number(n));
    CMBPARCELA->setCurrentIndex(-1);
    TXTJUSTIFICATIVA->setMaxLength(255);
    ui::instalarFiltroValor(TXTENCARGO, [this] { MSKVENC->setFocus(); });
    TXTENCARGO->setMaxLength(ui::filtros::LARGURA_VALOR);

    // "Divida": the payment-date change, laid out as the screen has it.
    PAGINA_DIVIDA = new QWidget(this);
    FRADATAPAG = kit::quadro(this, "FRADATAPAG", QStringLiteral("ALTERAR DATA DE PAGAMENTO"));
    TXTENCARGOS = kit::caixa(FRADATAPAG, "TXTENCARGOS");
    TXTNOVOVALOR = kit::caixa(FRADATAPAG, "TXTNOVOVALOR");
    auto *g = new QFormLayout(FRADATAPAG);
    g->addRow(QStringLiteral("ENCARGOS"), TXTENCARGOS);
    g->addRow(QStringLiteral("VALOR DIVIDA INFORMADA .:"), TXTNOVOVALOR);
    struct Campo {
        const char *legenda;
        const char *nome;
        int largura;
    };
    const Campo campos[] = {
        {"DOCUMENTO", "TXTDOCUMENTO_DIVIDA", 30}, {"INSTUIÇÃO COBRANÇA", "TXTINSTITUICAO", 60},
        {"OPERADOR", "TXTOPERADOR", 60},          {"FONE:", "TXTFONE", 20},
    };
    for (const Campo &c : campos) {
        auto *caixa = kit::caixa(FRADATAPAG, c.nome);
        caixa->setMaxLength(c.largura);
        g->addRow(QString::fromUtf8(c.legenda), caixa);
    }
    const std::pair<const char *, const char *> datas[] = {
        {"DATA DO ACORDO", "MSKDATA_ACORDO"}, {"ACORDO ATUAL", "MSKACORDO_ATUAL"},
        {"DATA VENCIMENTO", "MSKDATA_VENCIMENTO"}, {"NOVO VENCIMENTO", "MSKNOVO_VENCIMENTO"},
    };
    for (auto [legenda, nome] : datas)
        g->addRow(QString::fromUtf8(legenda), kit::caixaMascara(FRADATAPAG, nome));
    for (QLineEdit *t : {TXTENCARGOS, TXTNOVOVALOR}) {
        ui::instalarFiltroValor(t);
        t->setMaxLength(ui::filtros::LARGURA_VALOR);
    }
    (new QVBoxLayout(PAGINA_DIVIDA))->addWidget(FRADATAPAG);
}

void FINANCEIRO_FRMDCC::ligarAcordo()
{
    connect(CMBTIPO_ACORDO, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("D-0144-00596"), QStringLiteral("CMBNOME_SETOR_Click"),
                [this] { CMBTIPO_ACORDO_Click(); });
    });
    connect(CMBPARCELA, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0054-00026"), QStringLiteral("CMBPARCELA_Click"), [this] { CMBPARCELA_Click(); });
    });
    ui::eventos::aoDeixar(TXTENCARGO, [this] {
        guardar(QStringLiteral("F-0054-00035"), QStringLiteral("TXTENCARGO_LostFocus"),
                [this] { TXTENCARGO_LostFocus(); });
    });
    connect(BtConcluir, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0054-00103"), QStringLiteral("BtConcluir_Click"), [this] { BtConcluir_Click(); });
    });
}

// ---- The page's events ----------------------------------------------------------------------

void FINANCEIRO_FRMDCC::CMBTIPO_ACORDO_Click()
{
    if (CMBTIPO_ACORDO->currentText().isEmpty())
        return;
    TXTJUSTIFICATIVA->clear();
    CMBMOTIVO->setEnabled(true);
    LBLIDtACORDO = QString::number(db::OBTER_CODIGO(CMBTIPO_ACORDO->currentText(),
                                                    QStringLiteral("fin_dcc_acordo_idtipo"),
                                                    QStringLiteral("TIPO_ACORDO"), QStringLiteral("IDtACORDO")));
    CMBMOTIVO->clear();
    ui::PREENCHER_COMBO_FILTRO(CMBMOTIVO, QStringLiteral("fin_dcc_acordo_justificativa"),
                               QStringLiteral("JUSTIFICATIVA_ACORDO"), QStringLiteral("IDtACORDO"), LBLIDtACORDO);
    BtConcluir->show();
}

void FINANCEIRO_FRMDCC::TXTENCARGO_LostFocus()
{
    const texto::Dinheiro valorAcordo = lido(LBLTOTDIVIDA->text()) + encargoDigitado(TXTENCARGO->text());
    LBLVLACORDO->setText(textoSimples(valorAcordo.centavos(), 2));
    // Charges that count as none show none, not a sum the agreement leaves out.
    if (!TXTENCARGO->text().trimmed().isEmpty() && !contaComoEncargo(TXTENCARGO->text()))
        TXTENCARGO->clear();
    // A count already chosen shows the instalments of the new value: those of the
    // charges typed before are not what the agreement's bills will take.
    if (!CMBPARCELA->currentText().isEmpty())
        CMBPARCELA_Click();
}

void FINANCEIRO_FRMDCC::CMBPARCELA_Click()
{
    const std::optional<qint32> n = inteiro(CMBPARCELA->currentText());
    if (!n || *n < 1)
        return;
    // Four decimals, half up, as the old currency amount kept it.
    const qint64 decimos = lido(LBLVLACORDO->text()).centavos() * 100;
    const qint64 parcela = (2 * decimos + *n) / (2 * *n);
    LBLVLPARCELA->setText(textoSimples(parcela, 4));
}

dcc::Acordo FINANCEIRO_FRMDCC::acordoDaTela() const
{
    dcc::Acordo a;
    a.passo = PSE.value_or(0);
    a.IDtRS = inteiro(PAINEL->parte.IDtRS).value_or(0);
    a.CRS = inteiro(PAINEL->parte.CRS).value_or(0);
    a.CMZ = inteiro(PAINEL->parte.CMZ);
    a.tipoRazao = PAINEL->CMBTIPORAZAO->currentText();
    a.tipoAcordo = CMBTIPO_ACORDO->currentText();
    a.encargos = encargoDigitado(TXTENCARGO->text());
    a.vencimento = MSKVENC->completa() ? QDate::fromString(MSKVENC->texto(), QStringLiteral("dd/MM/yyyy")) : QDate();
    a.parcelas = inteiro(CMBPARCELA->currentText()).value_or(0);
    for (int r = 1; r < GRIDDADOS->linhas(); ++r)
        if (const std::optional<qint32> nr = inteiro(GRIDDADOS->texto(r, 0)))
            a.duplicatas.push_back(*nr);
    return a;
}

std::optional<ui::Inconsistencia> FINANCEIRO_FRMDCC::CONSISTE_ACORDO()
{
    const dcc::Acordo a = acordoDaTela();
    QLabel parte(a.CRS > 0 && a.IDtRS > 0 ? QString::number(a.CRS) : QString());
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*PAINEL->CMBRAZAOSOCIAL, parte, QStringLiteral("Razão Social")))
        return ui::Inconsistencia::jaMostrada(nullptr);
    QLabel tipo(LBLIDtACORDO == u"0" ? QString() : LBLIDtACORDO);
    if (!ui::CONSISTIR_CAMPO_OBRIGATORIO_ISS(*CMBTIPO_ACORDO, tipo, QStringLiteral("Tipo de Acordo")))
        return ui::Inconsistencia::jaMostrada(CMBTIPO_ACORDO);
    if (!ui::CONSISTIR_DATA_OBRIGATORIA(*MSKVENC, QStringLiteral("Vencimento do Acordo"))
        || !ui::CONSISTIR_DATA(MSKVENC->texto()))
        return ui::Inconsistencia::jaMostrada(MSKVENC);
    if (a.parcelas < 1 || a.parcelas > dcc::kMaximoParcelasAcordo) {
        QLineEdit vazia;
        ui::CONSISTIR_CAMPO_OBRIGATORIO(vazia, QStringLiteral("Parcelas do Acordo"));
        return ui::Inconsistencia::jaMostrada(CMBPARCELA);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMDCC::BtConcluir_Click()
{
    LBLPROCESSO = QStringLiteral("INCLUIR");
    const bool valido = consistir();
    // Until the agreement is written the page stays as it is.
    LBLPROCESSO = ui::modo::SEL.toString();
    if (!valido || !ui::PEDIR_AUTORIZACAO(QStringLiteral("GERENTE"), this))
        return;
    dcc::ResultadoAcordo r;
    try {
        r = dcc::fecharAcordo(acordoDaTela(), sessao());
    } catch (const db::FalhaDoPasso &f) {
        ui::registrarFalhaDoPasso(*this, f);
        return;
    }
    if (!r.gravado) {
        if (r.aviso)
            ui::mostrarAviso(*r.aviso, this);
        return;
    }
    reiniciarEm(ui::modo::INICIAR);
}

// ---- Choices no control offers ------------------------------------------------------------------

void FINANCEIRO_FRMDCC::mostrarEscolhaAcordo(const QString &escolha)
{
    if (escolha == u"ALTERAR DATA PAGAMENTO") {
        mostrarPagina(PAGINA_DIVIDA, true);
        FRADATAPAG->show();
    } else if (escolha == u"PARCELAR DIVIDA") {
        FRAPARCELAMENTO->show();
    }
    // "REFINANCIAR A DIVIDA ATUAL" names a control the screen does not have.
}

void FINANCEIRO_FRMDCC::CMBACORDO_Click(const QString &escolha)
{
    guardar(QStringLiteral("F-0054-00022"), QStringLiteral("CMBACORDO_Click"),
            [this, escolha] { mostrarEscolhaAcordo(escolha); });
}

void FINANCEIRO_FRMDCC::CMBACORDOPAGAMENTO_Click(const QString &escolha)
{
    guardar(QStringLiteral("F-0054-00023"), QStringLiteral("CMBACORDOPAGAMENTO_Click"),
            [this, escolha] { mostrarEscolhaAcordo(escolha); });
}

} // namespace arv::lancamentos
