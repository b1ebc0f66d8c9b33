/*
 * Builds the screen that derives an operation's rates from the amounts typed in it, and wires its
 * events. The constructor creates the controls, then montar places them and ligar attaches the
 * handlers, before the starting values are set. Leaving a value box runs MOSTRAR_VALOR, which has
 * CALCULAR_DIAS refresh the day count in dias_, reads the boxes, passes them to
 * cambio::calcularTaxas and writes the results to the labels. The label texts are what confirming
 * hands on: they go out in taxasConfirmadas as they stand, and the screen closes.
 */
#include "finance/postings/exchange/financeiro_subfrmcalculo_txjuros.h"

#include "core/records/calendario.h"
#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/postings/exchange/cambio_tela_interno.h"
#include "finance/postings/exchange/cambio_tela_valores.h"
#include "finance/postings/exchange/precificacao.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::lancamentos {

using cambio_tela::kDataVazia;
using texto::Decimal;
namespace kit = ui::kit;

namespace {

// The computed rates and amounts: framed and right-aligned, wider than the kit's values.
constexpr kit::Rotulo kResultado{kit::Moldura::Painel, 110, Qt::AlignRight | Qt::AlignVCenter};

// An amount box as the computation reads it: empty or "0,00" is 0. The keys let no
// sign in, so a pasted negative is no amount either.
Decimal valor(const QLineEdit *caixa)
{
    return Decimal::doBrasilOuZero(cambio_tela::valores::semNegativo(caixa->text()));
}

// A rate that could not be computed, for instance over a face value of zero, shows as a blank
// label and not as a zero rate.
QString formatarOuVazio(const std::optional<Decimal> &d, int casas)
{
    return d ? d->formatar(casas) : QString();
}

} // namespace

// The controls are const members, so they are all created in this list, in the order the header
// declares them; montar and ligar need them to exist already.
FINANCEIRO_SUBFRMCALCULO_TXJUROS::FINANCEIRO_SUBFRMCALCULO_TXJUROS(const db::Sessao &sessao,
                                                                   const QString &dataOperacao, QWidget *pai)
    : ui::Tela(u'F', 248, sessao, pai),
      LBLMSG(kit::legenda(this, QStringLiteral("CALCULO DE TAXAS DA OPERAÇÃO"), "LBLMSG")),
      TXTvFace(kit::caixa(this, "TXTvFace")),
      TXTvCompra(kit::caixa(this, "TXTvCompra")),
      TXTvAdValorem(kit::caixa(this, "TXTvAdValorem")),
      TXTvDespServ(kit::caixa(this, "TXTvDespServ")),
      TXTvOutrasDespesa(kit::caixa(this, "TXTvOutrasDespesa")),
      TXTvISS(kit::caixa(this, "TXTvISS")),
      TXTvIOF(kit::caixa(this, "TXTvIOF")),
      LBLvLiqOperacao(kit::valor(this, "LBLvLiqOperacao", kResultado)),
      MSKDT_OPER(kit::caixaMascara(this, "MSKDT_OPER")),
      MSKDTDEPOSITO(kit::caixaMascara(this, "MSKDTDEPOSITO")),
      LBLDIAS(kit::valor(this, "LBLDIAS", kResultado)),
      CMBTIPO_JUROS(kit::lista(this, "CMBTIPO_JUROS")),
      LBLTxJr_Oper(kit::valor(this, "LBLTxJr_Oper", kResultado)),
      LBLJr(kit::valor(this, "LBLJr", kResultado)),
      LBLTxServ(kit::valor(this, "LBLTxServ", kResultado)),
      LBLpISS(kit::valor(this, "LBLpISS", kResultado)),
      LBLpIOF(kit::valor(this, "LBLpIOF", kResultado)),
      BtConfirmar(kit::botao(this, "BtConfirmar", QStringLiteral("Confirmar"))),
      BtnCancelar(kit::botao(this, "BtnCancelar", QStringLiteral("Cancelar")))
{
    setWindowTitle(QStringLiteral("Calculo da Taxa de Juros da Operação"));
    montar();
    ligar();
    // Each opening starts from the exchange screen's operation date, monthly rates and empty boxes.
    MSKDT_OPER->setText(dataOperacao);
    // These are the same constants that cambio::tipoJurosDoTexto compares the text with, so the
    // wording must change there and not here, or the choice would no longer be recognised.
    CMBTIPO_JUROS->addItems({cambio::kTaxaMensal, cambio::kTaxaDiaria});
    CMBTIPO_JUROS->setCurrentText(cambio::kTaxaMensal);
    // The deposit date is the first thing asked: it heads the tab order and has the focus.
    ui::primeiroNaTabulacao(MSKDTDEPOSITO);
    MSKDTDEPOSITO->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_SUBFRMCALCULO_TXJUROS::montar()
{
    // Taking the control out of the layout does not hide it: it would stay visible at its last
    // place, so it is hidden as well.
    linhaAcao()->removeWidget(CMBSEL);
    CMBSEL->hide();
    // The line edit exists only once the combo is editable, so this must come before setMaxLength.
    // Text typed here that is neither listed kind becomes TipoJuros::Outro, for which no applied
    // rate is written.
    CMBTIPO_JUROS->setEditable(true);
    CMBTIPO_JUROS->lineEdit()->setMaxLength(20);
    QFont f = LBLMSG->font();
    f.setBold(true);
    f.setPointSize(12);
    LBLMSG->setFont(f);

    auto *valores = new QGridLayout;
    const std::pair<const char *, QWidget *> esquerda[] = {
        {"VALOR DE FACE .:", TXTvFace},           {"Valor de Compra .:", TXTvCompra},
        {"Valor Ad Valorem .:", TXTvAdValorem},   {"Despesas Serviços .:", TXTvDespServ},
        {"Outras Despesas .:", TXTvOutrasDespesa}, {"ISS .:", TXTvISS},
        {"IOF .:", TXTvIOF},                       {"Liquido da Operação .:", LBLvLiqOperacao}};
    int linha = 0;
    for (const auto &[legenda, controle] : esquerda) {
        valores->addWidget(kit::legenda(this, QString::fromUtf8(legenda)), linha, 0);
        // The row advances only with the control, after its caption was placed, so both share a
        // row.
        valores->addWidget(controle, linha++, 1);
    }
    // The empty row below the last one takes the spare height and keeps the boxes together at the
    // top.
    valores->setRowStretch(linha, 1);

    auto *parametros = kit::quadro(this, "FRAFACTORY_PARAMETROS");
    auto *p = new QGridLayout(parametros);
    p->addWidget(kit::legenda(this, QStringLiteral("Data da Operação .:")), 0, 0);
    p->addWidget(MSKDT_OPER, 0, 1);
    p->addWidget(kit::legenda(this, QStringLiteral("Data de Deposito .:")), 1, 0);
    p->addWidget(MSKDTDEPOSITO, 1, 1);
    p->addWidget(kit::legenda(this, QStringLiteral("Dias P/Deposito.:")), 2, 0);
    auto *dias = new QHBoxLayout;
    dias->addWidget(LBLDIAS);
    dias->addWidget(kit::legenda(this, QStringLiteral("Dias ")));
    p->addLayout(dias, 2, 1);
    p->addWidget(CMBTIPO_JUROS, 3, 0, 1, 2);
    auto *r = new QGridLayout(kit::quadro(parametros, "FRARESULTADO"));
    const std::pair<const char *, QLabel *> direita[] = {{"Taxa Jr da Oper", LBLTxJr_Oper},
                                                         {"Juros Aplicado", LBLJr},
                                                         {"Taxa de Serviço % .:", LBLTxServ},
                                                         {"ISS % .:", LBLpISS},
                                                         {"IOF % .:", LBLpIOF}};
    // The count restarts for the second grid. Five results fill six rows, as the service rate
    // takes two.
    linha = 0;
    for (const auto &[legenda, rotulo] : direita) {
        QLabel *l = kit::legenda(this, QString::fromUtf8(legenda));
        // The service rate's caption stands above its value, the others beside theirs.
        if (rotulo == LBLTxServ) {
            r->addWidget(l, linha++, 0, 1, 2);
            r->addWidget(rotulo, linha++, 1);
            continue;
        }
        r->addWidget(l, linha, 0);
        r->addWidget(rotulo, linha++, 1);
    }
    // The frame was never kept in a variable; the layout's parent widget is that frame, and it
    // spans both columns.
    p->addWidget(r->parentWidget(), 4, 0, 1, 2);

    auto *colunas = new QHBoxLayout;
    colunas->addLayout(valores, 1);
    colunas->addWidget(parametros, 1);
    auto *botoes = new QHBoxLayout;
    botoes->addWidget(BtnCancelar);
    botoes->addStretch(1);
    botoes->addWidget(BtConfirmar);
    // The local variable hides the method of the same name, hence the explicit this.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(LBLMSG, 0, Qt::AlignHCenter);
    corpo->addLayout(colunas);
    corpo->addLayout(botoes);
    for (QLineEdit *t : {TXTvFace, TXTvCompra, TXTvAdValorem, TXTvDespServ, TXTvOutrasDespesa, TXTvISS, TXTvIOF})
        t->setMaxLength(20);
}

void FINANCEIRO_SUBFRMCALCULO_TXJUROS::ligar()
{
    // Value boxes: digits and one comma; Enter moves along the chain, and stays in the last.
    QLineEdit *const cadeia[] = {TXTvFace, TXTvCompra, TXTvAdValorem, TXTvDespServ, TXTvOutrasDespesa, TXTvISS, TXTvIOF};
    // The names each box's leave is logged under, as the error registry keys them.
    const char *const saidas[] = {"TXTvFACE_LostFocus ",     "TXTvCompra_LostFocus ",           "TXTvAdValorem_LostFocus ",
                                  "TXTvDespServ_LostFocus", "TXTvOutrasDespesa_LostFocus   ", "TXTvISS_LostFocus ",
                                  "TXTvIOF_LostFocus "};
    // One index walks both arrays, so a box added to the chain needs its name at the same position
    // in saidas.
    for (size_t i = 0; i < std::size(cadeia); ++i) {
        QLineEdit *proxima = i + 1 < std::size(cadeia) ? cadeia[i + 1] : nullptr;
        // The next box is captured by value because cadeia is gone once ligar returns. Moving the
        // focus also leaves the current box, so Enter leads to the computation below as Tab does.
        ui::instalarFiltroValor(cadeia[i], [proxima] {
            if (proxima)
                proxima->setFocus(Qt::TabFocusReason);
        });
        QLineEdit *caixa = cadeia[i];
        const QString nome = QString::fromLatin1(saidas[i]);
        // Passing through a box that was empty all along computes nothing, so it does not raise
        // the message about missing dates either.
        ui::eventos::aoDeixar(caixa, [this, caixa, nome] {
            guardar(QStringLiteral("F-0248-05004"), nome, [this, caixa] {
                // Emptied by the user, the box no longer counts what it held.
                if (!caixa->text().isEmpty() || ui::esvaziadaPeloUsuario(caixa))
                    MOSTRAR_VALOR();
            });
        });
    }
    // Key code 13 is Enter. The two dates lead into the value chain: operation date, deposit date,
    // face value.
    ui::eventos::regraTecla(MSKDT_OPER, [this](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        MSKDTDEPOSITO->setFocus(Qt::TabFocusReason);
        return true;
    });
    ui::eventos::regraTecla(MSKDTDEPOSITO, [this](QKeyEvent *k) {
        if (ui::eventos::codigoTecla(k) != 13)
            return false;
        TXTvFace->setFocus(Qt::TabFocusReason);
        return true;
    });
    // A date that fails the check is replaced by the empty mask, the one value the other methods
    // test for a missing date. The days are not recounted here; that happens on leaving the
    // deposit date or in the next MOSTRAR_VALOR.
    ui::eventos::aoDeixar(MSKDT_OPER, [this] {
        guardar(QStringLiteral("F-0248-00564"), QStringLiteral("MSKDT_OPER_LostFocus"), [this] {
            if (MSKDT_OPER->texto() != kDataVazia && !ui::CONSISTIR_DATA(MSKDT_OPER->texto()))
                MSKDT_OPER->setText(kDataVazia);
        });
    });
    ui::eventos::aoDeixar(MSKDTDEPOSITO, [this] {
        guardar(QStringLiteral("F-0248-00564"), QStringLiteral("MSKDT_OPER_LostFocus"), [this] {
            // dias_ keeps its earlier count on this path and when the date is refused below.
            // MOSTRAR_VALOR is not misled by it, since it runs CALCULAR_DIAS, which drops the
            // count, before reading dias_.
            if (MSKDTDEPOSITO->texto() == kDataVazia)
                return;
            if (ui::CONSISTIR_DATA(MSKDTDEPOSITO->texto()))
                CALCULAR_DIAS();
            else
                MSKDTDEPOSITO->setText(kDataVazia);
        });
    });
    connect(BtConfirmar, &QPushButton::clicked, this, [this] {
        guardar(QStringLiteral("F-0248-05004"), QStringLiteral("BtConfirmar_Click "), [this] {
            // Texts are sent, not numbers: the applied rate with eight decimals, the percentages
            // with two. A rate that could not be computed goes out as an empty text, so a receiver
            // must accept that.
            Q_EMIT taxasConfirmadas(LBLJr->text(), LBLTxServ->text(), LBLpISS->text(), LBLpIOF->text(),
                                    CMBTIPO_JUROS->currentText());
            close();
        });
    });
    connect(BtnCancelar, &QPushButton::clicked, this, [this] {
        // Closes without emitting taxasConfirmadas, so the caller receives no rates.
        guardar(QStringLiteral("F-0248-05004"), QStringLiteral("BtCancel_Click "), [this] { close(); });
    });
}

// Sets LBLDIAS and dias_ together so that they agree, both for a valid pair of dates and when one
// cannot be read.
void FINANCEIRO_SUBFRMCALCULO_TXJUROS::CALCULAR_DIAS()
{
    guardar(QStringLiteral("F-0430-00029"), QStringLiteral("CALCULAR_DIAS "), [this] {
        // A missing operation date is filled with the session's date, and stays in the box for
        // later computations.
        if (MSKDT_OPER->texto() == kDataVazia)
            MSKDT_OPER->setText(texto::FORMATAR_DATA(sessao().data));
        const std::optional<QDate> operacao = texto::lerDataBrasil(MSKDT_OPER->texto());
        const std::optional<QDate> deposito = texto::lerDataBrasil(MSKDTDEPOSITO->texto());
        if (!operacao || !deposito) {
            // No deposit date: nothing to count, no rate over days.
            LBLDIAS->clear();
            dias_.reset();
            return;
        }
        const db::ContagemDeposito c = db::contarDiasDeposito(*operacao, *deposito, db::leitorCalendario());
        for (const QString &m : c.mensagens)
            ui::MSG(m, QString(), this);
        LBLDIAS->setText(QString::number(c.dias));
        dias_ = c.dias;
        // The count may have moved the deposit date, so the box takes the date the days really
        // refer to. The next run counts from this date.
        MSKDTDEPOSITO->setText(texto::FORMATAR_DATA(c.deposito));
    });
}

// Example: face 1000, purchase 950, 30 days, monthly, with ad valorem 10, service costs 5, ISS 1
// and IOF 2. The operation's rate is 5, the daily rate 0,1667 and the applied rate 5,001; the
// service rate is 1,00, ISS 0,10 and IOF 0,20 percent, and the net value is 1000 - (50 + 10 + 5 +
// 1 + 2) = 932.
void FINANCEIRO_SUBFRMCALCULO_TXJUROS::MOSTRAR_VALOR()
{
    guardar(QStringLiteral("F-0248-05004"), QStringLiteral("MOSTRAR_VALOR"), [this] {
        const bool semDeposito = MSKDTDEPOSITO->texto() == kDataVazia;
        const bool semOperacao = MSKDT_OPER->texto() == kDataVazia;
        // The message does not stop the computation. With both dates missing the focus ends on the
        // operation date, as it is set last.
        if (semDeposito || semOperacao) {
            ui::MSG(QStringLiteral("E Necessario Primeiro Informar as Datas"), QString(), this);
            if (semDeposito)
                MSKDTDEPOSITO->setFocus(Qt::OtherFocusReason);
            if (semOperacao)
                MSKDT_OPER->setFocus(Qt::OtherFocusReason);
        }
        // Must run before dias_ is read below: it fills a missing operation date and recounts
        // after either date has changed.
        CALCULAR_DIAS();
        cambio::EntradaCalculo e;
        e.face = valor(TXTvFace);
        e.compra = valor(TXTvCompra);
        // The boxes rewritten at the cent are read at the cent: a third decimal typed
        // would price the rates and the net value off the amount the box then shows.
        const auto aoCentavo = [](const QLineEdit *c) {
            // Half a cent goes up: 10,005 is read as 10,01, which is also what the box shows
            // afterwards.
            return valor(c).arredondado(2, texto::Arredondamento::MetadeParaCima);
        };
        e.adValorem = aoCentavo(TXTvAdValorem);
        // The two cost boxes, like face and purchase value, are not rewritten below, so they are
        // read as typed.
        e.despesaServico = valor(TXTvDespServ);
        e.outrasDespesas = valor(TXTvOutrasDespesa);
        e.iss = aoCentavo(TXTvISS);
        e.iof = aoCentavo(TXTvIOF);
        // Without a day count this passes 0, for which calcularTaxas gives no daily rate; the
        // percentages of the face value and the net value are still computed.
        e.dias = dias_.value_or(0);
        e.tipoJuros = cambio::tipoJurosDoTexto(CMBTIPO_JUROS->currentText());
        const cambio::ValoresCalculo v = cambio::calcularTaxas(e);
        // With a typed rate kind that is not recognised the label keeps its earlier text. With a
        // known kind but no rate it is cleared.
        if (v.jurosAplicadoEscrito)
            LBLJr->setText(formatarOuVazio(v.jurosAplicado, 8));
        LBLTxJr_Oper->setText(formatarOuVazio(v.taxaOperacao, 8));
        // An empty ad valorem, ISS or IOF box becomes "0,00" here, so from then on leaving it
        // counts as leaving a filled box.
        TXTvAdValorem->setText(e.adValorem.formatar(2));
        LBLTxServ->setText(formatarOuVazio(v.taxaServico, 2));
        TXTvISS->setText(e.iss.arredondado(4, texto::Arredondamento::MetadeParaPar).formatar(2));
        LBLpISS->setText(formatarOuVazio(v.pISS, 2));
        TXTvIOF->setText(e.iof.formatar(2));
        LBLpIOF->setText(formatarOuVazio(v.pIOF, 2));
        LBLvLiqOperacao->setText(v.liquido.formatar(2));
    });
}

} // namespace arv::lancamentos
