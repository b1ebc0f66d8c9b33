// The card statement at work on a bill: the two lists, the row click that loads a
// bill and its card, the pay button, the interest and instalment inputs, the due
// date of the first instalment, the check and the save.
#include "finance/treasury/card_statement/financeiro_frmconta_cartao.h"

#include "core/db/falha_passo.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "finance/ledger/parcelas.h"
#include "finance/treasury/card_statement/conta_cartao_comum.h"
#include "finance/treasury/card_statement/conta_cartao_dados.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::tesouraria {

using texto::Dinheiro;
using texto::Taxa;
namespace cc = contacartao;
using cc::s;

namespace {

using Alinhamento = ui::Grade::Alinhamento;

constexpr ui::Grade::Cabecalho kMovimentos[] = {
    {u"DATA COMPRA", 1300, Alinhamento::CentroCentro}, {u"RAZÃO SOCIAL", 5000, Alinhamento::Geral},
    {u"VALOR EMITIDO", 1500, Alinhamento::EsquerdaCentro}, {u"ORPAG", 1500, Alinhamento::Geral},
    {u"DATA PGTO", 1500, Alinhamento::Geral},          {u"DOCUMENTO", 2000, Alinhamento::CentroCentro},
    {u"COD.RAZAO", 1000, Alinhamento::Geral},          {u"DUPLICATA", 1000, Alinhamento::Geral},
    {u"FATURA", 1000, Alinhamento::Geral},             {u"SIT", 1000, Alinhamento::Geral}};

constexpr ui::Grade::Cabecalho kDuplicatas[] = {
    {u"VENCIMENTO", 1300, Alinhamento::CentroCentro}, {u"RAZÃO SOCIAL", 5000, Alinhamento::Geral},
    {u"VL.DUPLICATA", 1500, Alinhamento::EsquerdaCentro}, {u"ORPAG", 1500, Alinhamento::Geral},
    {u"DATA PAGTO", 1500, Alinhamento::Geral},        {u"DOCUMENTO", 2000, Alinhamento::CentroCentro},
    {u"COD.RAZAO", 1000, Alinhamento::CentroCentro},  {u"DUPLICATA", 1000, Alinhamento::CentroCentro},
    {u"EMISSÃO", 1300, Alinhamento::Geral},           {u"SIT", 1000, Alinhamento::Geral}};

const QStringList kMeses{QStringLiteral("JANEIRO"),  QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
                         QStringLiteral("ABRIL"),    QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
                         QStringLiteral("JULHO"),    QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
                         QStringLiteral("OUTUBRO"),  QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO")};

const QString kTituloAviso = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

db::Aviso atencao(const QString &texto)
{
    return {texto, kTituloAviso, db::Aviso::Icone::Informacao};
}

// A list loaded, with the print button offered, or the box that says it found
// nothing over the empty layout.
void encher(ui::Grade *grade, const std::vector<QStringList> &linhas, QPushButton *imprimir, QWidget *pai)
{
    if (linhas.empty()) {
        ui::mostrarAviso(db::Aviso{QStringLiteral("NÃO OCORREU SELEÇÃO DOS ITEMS SELECIONADOS"), QString(),
                                   db::Aviso::Icone::Nenhum},
                         pai);
        return;
    }
    grade->adicionarLinhas(linhas);
    imprimir->show();
}

void mostrarTambem(std::initializer_list<QWidget *> ws, bool visivel)
{
    for (QWidget *w : ws)
        w->setVisible(visivel);
}

} // namespace

// ---- the lists ----

void FINANCEIRO_FRMCONTA_CARTAO::AJUSTAR_GRIDDADOS()
{
    BtImp->hide();
    GRIDDADOS->montarDeNovo(kMovimentos);
    listaDuplicatas_ = false;
}

void FINANCEIRO_FRMCONTA_CARTAO::AJUSTAR_GRIDDUPLICATA()
{
    BtImp->hide();
    GRIDDADOS->montarDeNovo(kDuplicatas);
    listaDuplicatas_ = true;
}

void FINANCEIRO_FRMCONTA_CARTAO::CARREGAR_GRIDDADOS()
{
    guardar(cc::proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    encher(GRIDDADOS, cc::movimentosAbertos(CMBOPCAO->currentText()), BtImp, this);
}

void FINANCEIRO_FRMCONTA_CARTAO::CARREGAR_GRIDDUPLICATA()
{
    guardar(cc::proc::AJUSTAR_GRIDDUPLICATA, QStringLiteral("AJUSTAR_GRIDDUPLICATA"),
            [this] { AJUSTAR_GRIDDUPLICATA(); });
    encher(GRIDDADOS, cc::duplicatasPendentes(CMBOPCAO->currentText()), BtImp, this);
}

// ---- a bill chosen ----

bool FINANCEIRO_FRMCONTA_CARTAO::aVista() const
{
    return LBLTIPOPAGTO->text() == QStringView(cc::kAVista);
}

void FINANCEIRO_FRMCONTA_CARTAO::GRIDDADOS_Click()
{
    const int linha = GRIDDADOS->linhaAtual();
    if (linha < 1)
        return;
    // A row without a bill number has nothing to pay.
    bool ok = false;
    const qint32 nr = GRIDDADOS->texto(linha, 7).trimmed().toInt(&ok);
    if (!ok || nr <= 0)
        return;
    const QString emissao = GRIDDADOS->texto(linha, 8);
    const QString vencimento = GRIDDADOS->texto(linha, 0);
    MSKEMISSAO->setText(listaDuplicatas_ && !emissao.isEmpty() ? emissao : QString());
    MSKVENCIMENTO->setText(vencimento);
    LBLVLPAGO->setText(GRIDDADOS->texto(linha, 2));
    LBLDUPLICATA->setText(QString::number(nr));
    LBLORPAG->setText(GRIDDADOS->texto(linha, 5));
    // A bill deleted since the list was read has no type: the one of the bill
    // clicked before must not stand under its number.
    const std::optional<cc::TipoDuplicata> t = cc::tipoDaDuplicata(nr);
    LBLTIPOPAGTO->setText(t ? t->tipo : QString());
    LBLNRCARTAO->setText(t ? t->cartao : QString());
    const bool vista = aVista();
    // A cash bill is one instalment: no count, rate or fee is asked.
    CMBPARCELA->setEnabled(!vista);
    CMBPARCELA->setCurrentIndex(-1);
    mostrarTambem({CMBPARCELA, LBLMPARCELA, LBLMTAXA, TXTTAXA, LBLMTAC, TXTTAC, LBLMJUROS, CMBJUROS, FRAJUROS},
                  !vista);
    diaPagamento_ = 0;
    if (const std::optional<cc::ContaDoCartao> k = cc::contaDoCartao(CMBOPCAO->currentText())) {
        LBLAD->setText(k->administradora);
        if (k->codigoAdm)
            LBLCODAD->setText(QString::number(*k->codigoAdm));
        LBLTITULAR->setText(k->titular);
        LBLDIA->setText(k->diaPagamento ? QString::number(*k->diaPagamento) : QString());
        diaPagamento_ = k->diaPagamento.value_or(0);
    }
    BTPAGAR->show();
    TABGERAL->setTabVisible(TipoPagamento, true);
    TABGERAL->setTabVisible(Cartao, true);
    FRATIPOPAG->show();
    FRAADM->show();
    TABGERAL->show();
    TABGERAL->setCurrentIndex(Cartao);
    guardar(cc::proc::CONVERTE_MES, QStringLiteral("CONVERTE_MES"), [this] { CONVERTE_MES(); });
}

void FINANCEIRO_FRMCONTA_CARTAO::CONVERTE_MES()
{
    const QString venc = MSKVENCIMENTO->texto();
    if (!CMBANO->currentText().isEmpty()) {
        ANO_PGTO = CMBANO->currentText();
    } else {
        ANO_PGTO = venc.mid(6, 4);
        int i = CMBANO->findText(ANO_PGTO);
        // A bill of a year the list does not offer still shows its year.
        bool ano = false;
        ANO_PGTO.toInt(&ano);
        if (i < 0 && ano && ANO_PGTO.size() == 4) {
            CMBANO->addItem(ANO_PGTO);
            i = CMBANO->count() - 1;
        }
        CMBANO->setCurrentIndex(i);
    }
    if (!CMBMES->currentText().isEmpty()) {
        const qsizetype i = kMeses.indexOf(CMBMES->currentText());
        if (i >= 0)
            MES_PGTO = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
    } else {
        const int mes = venc.mid(3, 2).toInt();
        if (mes >= 1 && mes <= 12) {
            MES_PGTO = venc.mid(3, 2);
            CMBMES->setCurrentIndex(CMBMES->findText(kMeses.at(mes - 1)));
        }
    }
}

void FINANCEIRO_FRMCONTA_CARTAO::BTPAGAR_Click()
{
    // Only a card with its account and payment day, and a bill paid at once or in
    // instalments, can be paid here.
    const QString tipo = LBLTIPOPAGTO->text();
    if (diaPagamento_ < 1 || (tipo != QStringView(cc::kAVista) && tipo != QStringView(cc::kParcelado))
        || !cc::contaDoCartao(CMBOPCAO->currentText())) {
        ui::mostrarAviso(cc::avisoErroCartao(), this);
        return;
    }
    reiniciarEm(cc::kPagto);
}

// ---- the payment inputs ----

void FINANCEIRO_FRMCONTA_CARTAO::CMBANO_Click()
{
    if (!CMBANO->currentText().isEmpty())
        ANO_PGTO = CMBANO->currentText();
}

void FINANCEIRO_FRMCONTA_CARTAO::CMBMES_Click()
{
    const qsizetype i = kMeses.indexOf(CMBMES->currentText());
    if (i >= 0)
        MES_PGTO = QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
}

void FINANCEIRO_FRMCONTA_CARTAO::CMBJUROS_Click()
{
    const QString juros = CMBJUROS->currentText();
    if (juros.isEmpty())
        return;
    // The frame stands on the payment tab for a cash bill too, whose boxes the row
    // click hid.
    FRAJUROS->show();
    FRAJUROS->setEnabled(true);
    if (juros == QStringView(cc::kSemJuros)) {
        FRAJUROS->setEnabled(false);
        TXTTAC->setText(QStringLiteral("0,00"));
        TXTTAXA->setText(QStringLiteral("0,00"));
    } else if (juros == QStringView(cc::kComJuros)) {
        TXTTAXA->clear();
        TXTTAC->clear();
        TXTTAXA->setFocus();
    }
    mostrarParcela();
}

void FINANCEIRO_FRMCONTA_CARTAO::CMBPARCELA_Click()
{
    bool ok = false;
    const int n = CMBPARCELA->currentText().toInt(&ok);
    if (!ok || n < 1)
        return;
    if (!Dinheiro::doBrasil(LBLVLPAGO->text()))
        return;
    mostrarParcela();
    LBLMVLPARCELA->show();
    LBLVLPARCELA->show();
    if (!LBLVLPARCELA->text().isEmpty())
        return;
    if (!cc::lerTaxa(TXTTAXA->text()))
        TXTTAXA->setFocus();
    else
        TXTTAC->setFocus();
}

void FINANCEIRO_FRMCONTA_CARTAO::mostrarParcela()
{
    bool ok = false;
    const int n = CMBPARCELA->currentText().toInt(&ok);
    const std::optional<Dinheiro> valor = Dinheiro::doBrasil(LBLVLPAGO->text());
    if (!ok || n < 1 || !valor)
        return;
    Dinheiro total = *valor;
    if (CMBJUROS->currentText() != QStringView(cc::kSemJuros)) {
        const std::optional<Taxa> taxa = cc::lerTaxa(TXTTAXA->text());
        const std::optional<Dinheiro> tac = cc::lerTac(TXTTAC->text());
        // A rate or fee that is no number leaves no value, not the one of the
        // charges typed before: the save refuses them.
        if (!taxa || !tac) {
            LBLVLPARCELA->clear();
            return;
        }
        total += cc::juros(*valor, *taxa, *tac);
    }
    // The first instalment; the last one takes the remainder cents.
    LBLVLPARCELA->setText(lancamentos::dividirValor(total, n).front().formatar());
}

void FINANCEIRO_FRMCONTA_CARTAO::CALCULAR_VENCIMENTO()
{
    const QString tipo = LBLTIPOPAGTO->text();
    if (tipo != QStringView(cc::kAVista) && tipo != QStringView(cc::kParcelado))
        return;
    // Entering the payment: the first instalment falls in the month of the bill's
    // date as the box shows it, whatever month and year the lists hold.
    const QString data = MSKVENCIMENTO->texto();
    const QDate base(data.mid(6, 4).toInt(), data.mid(3, 2).toInt(), 1);
    const QDate vencimento = cc::vencimentoParcela(diaPagamento_, base, 1);
    if (vencimento.isValid())
        MSKVENCIMENTO->setText(texto::FORMATAR_DATA(vencimento));
}

// ---- the check and the save ----

std::optional<ui::Inconsistencia> FINANCEIRO_FRMCONTA_CARTAO::CONSISTE()
{
    if (LBLPROCESSO != QStringView(cc::kPagto))
        return std::nullopt;
    if (!texto::lerDataBrasil(MSKVENCIMENTO->texto())) {
        ui::mostrarAviso(atencao(QStringLiteral("FAVOR INFORMAR A DATA DO PAGAMENTO DO C.CREDITO!")), this);
        return ui::Inconsistencia::jaMostrada(MSKVENCIMENTO);
    }
    if (aVista())
        return std::nullopt;
    bool ok = false;
    if (CMBPARCELA->currentText().toInt(&ok) < 1 || !ok) {
        ui::mostrarAviso(atencao(QStringLiteral("FAVOR INFORMAR A QUANTIDADE DE PARCELAS!")), this);
        return ui::Inconsistencia::jaMostrada(CMBPARCELA);
    }
    if (CMBJUROS->currentText() == QStringView(cc::kComJuros)) {
        if (!cc::lerTaxa(TXTTAXA->text())) {
            ui::mostrarAviso(atencao(QStringLiteral("FAVOR INFORMAR A TAXA EM NÚMERO!")), this);
            return ui::Inconsistencia::jaMostrada(TXTTAXA);
        }
        if (!cc::lerTac(TXTTAC->text())) {
            ui::mostrarAviso(atencao(QStringLiteral("FAVOR INFORMAR A TAC EM NÚMERO!")), this);
            return ui::Inconsistencia::jaMostrada(TXTTAC);
        }
    }
    return std::nullopt;
}

void FINANCEIRO_FRMCONTA_CARTAO::BTSALVAR_Click()
{
    if (!consistir())
        return;
    cc::PagamentoCartao p;
    p.cartao = CMBOPCAO->currentText();
    p.NR_DUPLICATA = LBLDUPLICATA->text().toInt();
    p.pagamento = *texto::lerDataBrasil(MSKVENCIMENTO->texto());
    p.emissao = texto::lerDataBrasil(MSKEMISSAO->texto()).value_or(QDate());
    p.documento = LBLORPAG->text();
    p.moedaPadrao = moedaPadrao_;
    if (!aVista()) {
        p.parcelas = CMBPARCELA->currentText().toInt();
        if (CMBJUROS->currentText() == QStringView(cc::kComJuros)) {
            p.taxa = *cc::lerTaxa(TXTTAXA->text());
            p.tac = *cc::lerTac(TXTTAC->text());
        }
    }
    cc::ResultadoPagamento r;
    try {
        r = cc::gravarPagamento(p, sessao());
    } catch (const db::FalhaDoPasso &f) {
        // Recorded under the writer's own tag and name.
        guardar(f.procedimento, f.nome, [&f] { throw f; });
        return;
    }
    if (!r.gravado()) {
        ui::mostrarAviso(r.aviso, this);
        return;
    }
    // No message confirms the save: the screen starts again.
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::tesouraria
