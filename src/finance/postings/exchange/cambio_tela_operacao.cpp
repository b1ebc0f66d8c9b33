// The exchange screen's operation tab: the operation kind and the counterparty
// with its discount account, the rate calculator, and the display of a stored
// operation.

#include "finance/postings/exchange/financeiro_frmcambio.h"

#include "core/db/configuracao.h"
#include "core/db/leitura.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
#include "finance/postings/exchange/financeiro_subfrmcalculo_txjuros.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTime>

namespace arv::lancamentos {

using namespace cambio_tela;
using texto::Decimal;

namespace {

// A combo's shown text, whether or not its list holds it.
void mostrarNoCombo(QComboBox *c, const QString &texto)
{
    // Without this early return an empty text would be looked up and, if not found, added to the
    // list as a blank entry.
    if (texto.isEmpty()) {
        c->setCurrentIndex(-1);
        return;
    }
    // An entry added here carries no user data, which is why the click handlers test
    // currentData().isValid() before they read a code. The text is matched exactly, case included,
    // so the same word in another case becomes a second entry.
    if (c->findText(texto) < 0)
        c->addItem(texto);
    c->setCurrentIndex(c->findText(texto));
}

// A null field, or text that does not read as a decimal, gives an empty string and not a zero, so
// a box left blank can be told from a stored amount of zero.
QString comoDinheiro(const db::Campo &c)
{
    const std::optional<Decimal> d = c ? Decimal::doBanco(*c) : std::nullopt;
    return d ? d->formatar(2) : QString();
}

// Same rule for nulls as comoDinheiro, with eight decimals, for the rates whose digits past the
// second would otherwise be lost on display.
QString comoOitoCasas(const db::Campo &c)
{
    const std::optional<Decimal> d = c ? Decimal::doBanco(*c) : std::nullopt;
    return d ? d->formatar(8) : QString();
}

// Takes the date as ISO text, such as 2024-03-05. Text that does not match yields an invalid QDate
// inside a filled optional, so both the optional and isValid() have to be tested before
// formatting.
QString comoData(const db::Campo &c)
{
    const std::optional<QDate> d = c ? QDate::fromString(*c, u"yyyy-MM-dd") : std::optional<QDate>();
    return d && d->isValid() ? texto::FORMATAR_DATA(*d) : QString();
}

} // namespace

// Call it once per screen: the handlers are lambdas, and a second call would connect each of them
// again and run it twice per choice.
void FINANCEIRO_FRMCAMBIO::ligarOperacao()
{
    // The activated signal comes from the user's choice only. Selections made in code, as by
    // mostrarNoCombo, do not run the click handlers, so showing a stored operation does not set
    // off the steps of entering one.
    connect(CMBTIPO_CAMBIO, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0248-00583"), QStringLiteral("CMBTIPOOCC_Click "), [this] { CMBTIPO_CAMBIO_Click(); });
    });
    connect(CMBRAZAO_SOCIAL, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("F-0248-00583"), QStringLiteral("CMBTIPOOCC_Click "), [this] { CMBRAZAO_SOCIAL_Click(); });
    });
    connect(CMBCCSP, &QComboBox::activated, this, [this] {
        guardar(QStringLiteral("X-0706-00103"), QStringLiteral("CMBCCSP_Click "), [this] {
            // The code is looked up by the name shown, since the entry mostrarOperacao puts in
            // this list has no user data. An empty choice leaves LBLCCSP as it was.
            if (!CMBCCSP->currentText().isEmpty())
                LBLCCSP = QString::number(db::OBTER_CODIGO(CMBCCSP->currentText(), QStringLiteral("ADM_ESTATISTICA"),
                                                           QStringLiteral("NOME_CCSP"), QStringLiteral("CCSP")));
        });
    });
    ui::eventos::aoClicar(LBLMFACTORY, [this] {
        guardar(QStringLiteral("F-518-00528"), QStringLiteral("LBLTIPORS_Click"), [this] { LBLMFACTORY_Click(); });
    });
    ui::eventos::aoClicar(LBLMTXJUROS, [this] {
        guardar(QStringLiteral("F-518-00528"), QStringLiteral("LBLTIPORS_Click"), [this] { LBLMTXJUROS_Click(); });
    });
    // The operation date: digits only; Enter goes on to the counterparty; a wrong date is emptied.
    ui::eventos::regraTecla(MSKDT_OPER, [this](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        CMBRAZAO_SOCIAL->setFocus(Qt::TabFocusReason);
        return true;
    });
    ui::eventos::aoDeixar(MSKDT_OPER, [this] {
        guardar(QStringLiteral("F-0248-00564"), QStringLiteral("MSKDT_OPER_LostFocus"), [this] {
            // The untouched mask is let through unchecked, so the box may be left empty.
            if (MSKDT_OPER->texto() != kDataVazia && !ui::CONSISTIR_DATA(MSKDT_OPER->texto()))
                MSKDT_OPER->setText(kDataVazia);
        });
    });
    // Rate boxes: digits and one comma; Enter moves along the rates.
    const std::pair<QLineEdit *, QLineEdit *> cadeia[] = {
        {TXTTxJr, TXTTxServ}, {TXTTxServ, TXTpIOF}, {TXTpIOF, TXTpISS}, {TXTpISS, nullptr}};
    // The next box is copied into a local pointer because the lambda outlives this array;
    // capturing the pair by reference would leave it dangling. The last box has no successor, so
    // Enter in it moves the focus nowhere.
    for (const auto &par : cadeia) {
        QLineEdit *proxima = par.second;
        ui::instalarFiltroValor(par.first, [proxima] {
            if (proxima)
                proxima->setFocus(Qt::TabFocusReason);
        });
    }
}

void FINANCEIRO_FRMCAMBIO::CMBTIPO_CAMBIO_Click()
{
    if (CMBTIPO_CAMBIO->currentText().isEmpty())
        return;
    // An entry without user data gives kind 0, and that 0 is still passed on to
    // tituloDoTipoCambio.
    const qint64 tipo = CMBTIPO_CAMBIO->currentData().isValid() ? CMBTIPO_CAMBIO->currentData().toLongLong() : 0;
    LBLIDtCambio = QString::number(tipo);
    const cambio::TipoTitulo t = cambio::tituloDoTipoCambio(tipo);
    // mostrarConta hands this kind of title to exibirConta when a counterparty is chosen, so it
    // has to be known by then. The focus follows the same order: kind, date, then counterparty by
    // Enter.
    LBLOPER_TROCA = t.especie;
    LBLIDtTROCA = t.codigo;
    MSKDT_OPER->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMCAMBIO::CMBRAZAO_SOCIAL_Click()
{
    if (CMBRAZAO_SOCIAL->currentText().isEmpty())
        return;
    // The code must be stored before MOSTRAR_DADOS runs, because mostrarConta reads the
    // counterparty from LBLcFACTOR and not from the combo.
    LBLcFACTOR = QString::number(CMBRAZAO_SOCIAL->currentData().isValid() ? CMBRAZAO_SOCIAL->currentData().toLongLong()
                                                                          : 0);
    // The display keeps its own tag, whoever runs it.
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
    BtConfirmar->show();
    FRAFACTORY_PARAMETROS->show();
}

// Gives up the counterparty: its code goes together with the rates and credit limits that
// mostrarConta had filled from its account.
void FINANCEIRO_FRMCAMBIO::LBLMFACTORY_Click()
{
    CMBRAZAO_SOCIAL->setCurrentIndex(-1);
    LBLcFACTOR.clear();
    FRAFACTORY_PARAMETROS->hide();
    for (QLineEdit *t : {TXTTxJr, TXTTxServ, TXTpIOF, TXTpISS})
        t->clear();
    for (QLabel *l : {LBLvLimiteCredito, LBLvLimiteCredito_Disponivel, LBLvLimiteCredito_Utilizado})
        l->clear();
}

// The party is chosen again from its type: the lists and the party go, the
// head office's code and name stay, the last search's list stays until the next.
void FINANCEIRO_FRMCAMBIO::LBLRAZAOSOCIAL_Click()
{
    // Both the party's caption and the type's caption lead here through ligarPesquisa.
    PAINEL->FRAMOSTRARRS->hide();
    PAINEL->FRARAZAO->show();
    PAINEL->parte.CRS.clear();
    PAINEL->parte.IDtRS.clear();
    PAINEL->parte.tipoEscolha.clear();
    PAINEL->LBLRAZAOSOCIAL->clear();
    PAINEL->CMBTIPORAZAO->setCurrentIndex(-1);
    PAINEL->CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

void FINANCEIRO_FRMCAMBIO::LBLMTXJUROS_Click()
{
    // The calculator deletes itself on closing, and as a child of this screen it also goes if the
    // screen is destroyed first. The pointer must not be kept after it closes.
    auto *calculo = new FINANCEIRO_SUBFRMCALCULO_TXJUROS(sessao(), MSKDT_OPER->texto(), this);
    calculo->setAttribute(Qt::WA_DeleteOnClose);
    // Connected before the window opens so that no confirmation is missed. The rates come back
    // only by this signal; closing without it leaves the boxes as they were.
    connect(calculo, &FINANCEIRO_SUBFRMCALCULO_TXJUROS::taxasConfirmadas, this, &FINANCEIRO_FRMCAMBIO::receberTaxas);
    ui::Navegador::atual().abrirModal(calculo);
}

// ISS comes before IOF here, the reverse of the order of the boxes on the screen. All five
// arguments are strings, so a swap would compile unnoticed.
void FINANCEIRO_FRMCAMBIO::receberTaxas(const QString &taxaJuros, const QString &taxaServico, const QString &pISS,
                                        const QString &pIOF, const QString &tipoJuros)
{
    TXTTxJr->setText(taxaJuros);
    TXTTxServ->setText(taxaServico);
    TXTpISS->setText(pISS);
    TXTpIOF->setText(pIOF);
    // A kind typed in the calculator comes back as typed, though the list lacks it.
    mostrarNoCombo(CMBTIPO_JUROS, tipoJuros);
}

void FINANCEIRO_FRMCAMBIO::MOSTRAR_DADOS()
{
    // In any other mode nothing is read and the screen stays as it is.
    if (LBLPROCESSO == modo::SEL)
        mostrarOperacao();
    else if (LBLPROCESSO == modo::DESCONTAR)
        mostrarConta();
}

// The counterparty's account for the kind of title traded; nothing of a previous
// counterparty stays on the screen.
void FINANCEIRO_FRMCAMBIO::mostrarConta()
{
    const std::optional<qint64> crs = db::chaveNumerica(LBLcFACTOR);
    // A missing code or account is passed on as nullopt instead of returning early: the
    // assignments below still run and replace the previous counterparty's values.
    const cambio::ExibicaoConta e =
        cambio::exibirConta(crs ? cambio::lerContaCambio(*crs) : std::nullopt, LBLOPER_TROCA);
    LBLIDtLMTJRSERV = e.IDtLMTJRSERV;
    LBLvLimiteCredito->setText(e.limite);
    LBLvLimiteCredito_Utilizado->setText(e.usado);
    LBLvLimiteCredito_Disponivel->setText(e.disponivel);
    TXTTxJr->setText(e.taxaJuros);
    TXTTxServ->setText(e.taxaServico);
    LBLOPFI_Deb->setText(e.Opfi_Deb);
    LBLfOpfi_deb->setText(e.fOpfi_Deb);
    LBLcCTA_Deb->setText(e.cCTA_Deb);
    LBLOpfi_Cred->setText(e.Opfi_Cred);
    LBLfOpfi_Cred->setText(e.fOpfi_Cred);
    LBLcCTA_Cred->setText(e.cCTA_Cred);
    // The configured IOF rate as it is: 0,38 stays 0,38.
    TXTpIOF->setText(cambio::aliquotaIOF());
}

void FINANCEIRO_FRMCAMBIO::mostrarOperacao()
{
    // LBLnCambio must hold the operation's number beforehand. With no usable number or no row
    // found, the method returns before it touches any box.
    const std::optional<qint64> nr = db::chaveNumerica(LBLnCambio);
    const std::optional<db::Linha> op = nr ? cambio::lerOperacao(*nr) : std::nullopt;
    if (!op)
        return;
    const db::Linha &l = *op;
    auto texto = [&l](QStringView c) { return l.texto(c); };
    // LBLnTroca is a held string and LBLnTrocaTela the label that shows it; filtroDaTela later
    // reads the string for the title search.
    LBLnTroca = texto(u"nTroca");
    LBLnTrocaTela->setText(LBLnTroca);
    LBLnCambioTela->setText(LBLnCambio);
    // Set by hand, as selecting the combo's entry in code does not run CMBTIPO_CAMBIO_Click.
    LBLIDtCambio = texto(u"IDtCambio");
    mostrarNoCombo(CMBTIPO_CAMBIO, l.nulo(u"IDtCambio") ? QString() : texto(u"TIPO_CAMBIO"));
    // A creator with no user row names nobody: the creator of the operation shown
    // before is not left over this one.
    if (!l.nulo(u"CUS") && !l.nulo(u"NOME")) {
        QString criador = texto(u"NOME");
        // The time is added only after a date: with a name, a null DT_EM and an HR_EM of 14:07:09,
        // only the name is shown.
        if (!l.nulo(u"DT_EM")) {
            criador += QStringLiteral(" - ") + comoData(l.campo(u"DT_EM"));
            if (!l.nulo(u"HR_EM"))
                criador += QStringLiteral(" - ") + QTime::fromString(texto(u"HR_EM"), u"HH:mm:ss").toString(u"HH:mm:ss");
        }
        LBLFC_DT_HR_EM->setText(criador);
    } else {
        LBLFC_DT_HR_EM->clear();
    }
    LBLcFACTOR = texto(u"CRS");
    mostrarNoCombo(CMBRAZAO_SOCIAL, l.nulo(u"CRS") ? QString() : texto(u"Razao_social"));
    const QString dt = comoData(l.campo(u"DT_OPER"));
    // An empty date is written as the blank mask, the value the box's leave handler compares with.
    MSKDT_OPER->setText(dt.isEmpty() ? kDataVazia : dt);
    // TxJr and pISS are shown with eight decimals, pIOF and TxServ with two.
    TXTTxJr->setText(comoOitoCasas(l.campo(u"TxJr")));
    TXTpIOF->setText(comoDinheiro(l.campo(u"pIOF")));
    TXTpISS->setText(comoOitoCasas(l.campo(u"pISS")));
    TXTTxServ->setText(comoDinheiro(l.campo(u"TxServ")));
    const std::pair<QLabel *, const char16_t *> dinheiro[] = {
        {LBLvLimiteCredito, u"vLimiteCredito"}, {LBLvLimiteCredito_Utilizado, u"vLimiteCredito_Utilizado"},
        {LBLvLimiteCredito_Disponivel, u"vLimiteCredito_Disponivel"}, {LBLvFace, u"vFACE"},
        {LBLTxJr_Oper, u"TxJr_Oper"}, {LBLvTotJr_Oper, u"vTotJr_Oper"}, {LBLvCompra, u"vCompra"},
        {LBLvTARIFA, u"vTarifa"}, {LBLvADValor, u"vADValor"}, {LBLvIMPOSTOS, u"vImposto"}, {LBLvIOF, u"vIOF"},
        {LBLvISS, u"vISS"}, {LBLvFATURIZACAO, u"vFaturizacao"}, {LBLvLiqOperacao, u"vLIQUIDO_Oper"},
        {LBLvAcerto, u"vAcerto"}, {LBLvLIQUIDO, u"vLIQUIDO"}, {LBLvTotDescOper, u"vTotDescOper"},
        {LBLpDescOper, u"pDescOper"}, {LBLCFMO, u"CFMO"}};
    // Null columns empty their labels, so no amount of the operation shown before remains.
    for (const auto &[rotulo, coluna] : dinheiro)
        rotulo->setText(comoDinheiro(l.campo(QStringView(coluna))));
    const std::pair<QLineEdit *, const char16_t *> caixas[] = {{TXTvDespServ, u"vDespServ"},
                                                               {TXTvOutrasDespesa, u"vOutros"},
                                                               {TXTvAcerto_Credito, u"vAcerto_Credito"},
                                                               {TXTvAcerto_Debito, u"vAcerto_DeBito"}};
    for (const auto &[caixa, coluna] : caixas)
        caixa->setText(comoDinheiro(l.campo(QStringView(coluna))));
    LBLIDtTxJuros = texto(u"IDtTxJuros");
    LBLQtde_Titulo->setText(texto(u"QTDE_TITULOS"));
    LBLNR_DESPESA->setText(texto(u"NR_DESPESA"));
    // The statistics as the entry of an operation shows them: two decimals, dates day first.
    const std::pair<QLabel *, const char16_t *> estatisticas[] = {
        {LBLPrz_MEDIO, u"Prz_MEDIO"},   {LBLFLOAT_MEDIO, u"FLOAT_MEDIO"},  {LBLFLOAT_FACE, u"FLOAT_FACE"},
        {LBLFLOAT_COMP, u"FLOAT_COMP"}, {LBLJUROS_MEDIO, u"Juros_Medio"}};
    for (const auto &[rotulo, coluna] : estatisticas)
        rotulo->setText(comoDinheiro(l.campo(QStringView(coluna))));
    LBLMAIORVENC->setText(comoData(l.campo(u"MAIOR_VCTO")));
    LBLMENORVENC->setText(comoData(l.campo(u"MENOR_VCTO")));
    // Copies the text of LBLvLIQUIDO, so it has to come after the loop that fills that label.
    LBLvReceita->setText(LBLvLIQUIDO->text());
    BTADRECEITA->hide();
    LBLNR_RECEITA->setText(texto(u"NR_RECEITA"));
    LBLcMO = texto(u"cMO");
    LBLMOEDA_ORIGINAL->setText(l.nulo(u"cMO") ? QString() : texto(u"Moeda_ORIGINAL"));
    LBLCCSP = texto(u"CCSP");
    // The list is cut down to the stored entry, which becomes current on being added to an empty
    // combo; with a null CCSP it stays empty. The list has to be filled again before another entry
    // can be picked.
    CMBCCSP->clear();
    if (!l.nulo(u"CCSP"))
        CMBCCSP->addItem(texto(u"NOME_CCSP"));
}

} // namespace arv::lancamentos
