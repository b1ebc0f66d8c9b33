// The account transfer screen at work: its modes, the issuer and recipient pickers
// with their account lists, the date and means, the checks, the confirmation and the
// list of transfers.
#include "finance/treasury/account_transfer/financeiro_frmtrconta.h"

#include "core/db/relogio.h"
#include "core/text/datas.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/preencher_combo.h"
#include "finance/treasury/account_transfer/trconta_comum.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <exception>

namespace arv::tesouraria {

using texto::Dinheiro;
using namespace trconta;
namespace tr = transferencia;

namespace {

using Alinhamento = ui::Grade::Alinhamento;

// The transfer list: number, date, amount, means, type, both accounts, the document
// of a cash transfer or the cheque's number, and the emission date.
constexpr ui::Grade::Cabecalho kColunas[] = {
    {u"TRANSF.CC", 1000, Alinhamento::CentroCentro},  {u"DATA", 1500, Alinhamento::EsquerdaCentro},
    {u"VALOR", 1500, Alinhamento::Geral},             {u"OPERACAO", 1800, Alinhamento::EsquerdaCentro},
    {u"TIPO TRANSFERENCIA", 2000, Alinhamento::EsquerdaCentro}, {u"EMITENTE", 2000, Alinhamento::EsquerdaCentro},
    {u"DESTINATARIO", 2000, Alinhamento::EsquerdaTopo}, {u"DOCUMENTO", 2000, Alinhamento::EsquerdaTopo},
    {u"NR CHEQUE", 1500, Alinhamento::EsquerdaTopo},  {u"EMISSAO", 2000, Alinhamento::EsquerdaTopo},
    {u"", -1, Alinhamento::Geral}};

// The amount box read as the transfer posts it: a third decimal is rounded to the
// cent, as the old money converter did, not taken for no amount at all.
std::optional<Dinheiro> valorDigitado(const QLineEdit *caixa)
{
    const std::optional<Dinheiro> v = Dinheiro::doBrasil(caixa->text(), texto::Arredondamento::MetadeParaCima);
    if (!v || *v <= Dinheiro())
        return std::nullopt;
    return v;
}

// A masked date that names a real day.
std::optional<QDate> dataDigitada(const ui::CaixaMascara *caixa)
{
    return texto::lerDataBrasil(caixa->texto());
}

} // namespace

// ---- modes ----

void FINANCEIRO_FRMTRCONTA::LIMPAR_CAMPOS()
{
    TXTDOCTO->clear();
    for (QComboBox *c : {CmbCtaDest, CmbCtaEmit, CMBDESTINATARIO, CmbEmitente, CmbOperacao})
        c->setCurrentIndex(-1);
    LBLBANCO->clear();
    LBLBANCO2->clear();
    // With no account and no means, no statement and no cheque boxes.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLBANCO, LBLBANCO2, FRAEXTRATOEMITE, FRAEXTRATODEST, LBLDOC,
                                                       TXTDOCTO, LBLCOMP, MSKDATACOMP})
        w->hide();
}

void FINANCEIRO_FRMTRCONTA::CARREGAR_COMBO()
{
    if (LBLPROCESSO != ui::modo::INFORMAR)
        return;
    ui::PREENCHER_COMBO(CMBOPCAO, QStringLiteral("fin_conta_move_transf_idespecie"), QStringLiteral("ESPECIE_TRANSF"));
    CMBFINALIDADE->clear();
    CMBFINALIDADE->addItems({QStringLiteral("CREDITO CONTA"), QStringLiteral("PAGAMENTO SALARIO")});
    CMBFINALIDADE->setCurrentIndex(0);
    // The lists already chosen follow the step just chosen.
    guardar(proc::CmbEmitente_Click, QStringLiteral("CmbEmitente_Click"), [this] { CmbEmitente_Click(); });
    guardar(proc::CMBDESTINATARIO_Click, QStringLiteral("CMBDESTINATARIO_Click"),
            [this] { CMBDESTINATARIO_Click(); });
}

void FINANCEIRO_FRMTRCONTA::MOSTRAR_BOTOES()
{
    for (QPushButton *b : {BtCancelar, BtConfirma, BtSalvar, BtExcluir, BtAlterar, BtImp, BtSair})
        b->hide();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        BtSair->show();
    } else if (LBLPROCESSO == QStringView(kTransferir)) {
        BtCancelar->show();
        BtSair->show();
        const QString passo = CMBSEL->currentText();
        BtConfirma->setVisible(passo == QStringView(kSaque) || passo == QStringView(kDeposito));
    }
}

void FINANCEIRO_FRMTRCONTA::MOSTRAR_OBJETOS()
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, CMBOPCAO, LBLOPCAO, LBLAJUDA, TABGERAL,
                                                       FRAPESQUISA_CONTA, FRABANCO, FRACONTA_MOVIMENTO,
                                                       FRACONTA_MOVIMENTO_CORRENTE, FRARESULTADO, FRADADOS})
        w->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);

    if (LBLPROCESSO == ui::modo::INICIAR || LBLPROCESSO == ui::modo::INFORMAR) {
        const bool informar = LBLPROCESSO == ui::modo::INFORMAR;
        FRAOPCAO->show();
        CMBOPCAO->setVisible(informar);
        LBLOPCAO->setVisible(informar);
        LBLAJUDA->setText(informar ? QStringLiteral("INFORME O TIPO DE TRANSFERENCIA QUE DESEJA REALIZAR")
                                   : QStringLiteral("SELECIONE UMA OPÇÃO DE SELEÇÃO E SIGA AS INSTRUÇOES"));
        LBLAJUDA->show();
        LBLDATA->setText(texto::FORMATAR_DATA(sessao().data));
        // The transfers recorded stand beside the information from the start.
        TABGERAL->setTabVisible(Resultado, true);
        TABGERAL->setTabVisible(Informacao, true);
        FRARESULTADO->show();
        FRADADOS->show();
        TABGERAL->show();
        if (!informar)
            guardar(proc::CARREGA_GRIDDADOS, QStringLiteral("CARREGA_GRIDDADOS"), [this] { CARREGA_GRIDDADOS(); });
        TABGERAL->setCurrentIndex(mMostrarResultado ? Resultado : Informacao);
        mMostrarResultado = false;
        return;
    }
    if (LBLPROCESSO != QStringView(kTransferir))
        return;
    // The issuer first, then the recipient with the date, the amount and the means.
    FRAOPCAO->show();
    LBLAJUDA->setText(QStringLiteral("Selecione a Conta que Deseja Transferir os Recursos"));
    LBLAJUDA->show();
    for (int pagina : {Conta, Emitente, Favorecido})
        TABGERAL->setTabVisible(pagina, true);
    FRAPESQUISA_CONTA->show();
    FRACONTA_MOVIMENTO->show();
    TABGERAL->show();
    TABGERAL->setCurrentIndex(Emitente);
}

void FINANCEIRO_FRMTRCONTA::CMBOPCAO_Click()
{
    if (!CMBOPCAO->currentText().isEmpty())
        reiniciarEm(kTransferir);
}

// ---- the pickers and the account lists ----

void FINANCEIRO_FRMTRCONTA::CmbEmitente_Click()
{
    escolherTipo(Lado::Emitente);
}

void FINANCEIRO_FRMTRCONTA::CMBDESTINATARIO_Click()
{
    escolherTipo(Lado::Destinatario);
}

void FINANCEIRO_FRMTRCONTA::escolherTipo(Lado lado)
{
    const bool emitente = lado == Lado::Emitente;
    const std::optional<tr::TipoConta> tipo =
        tr::tipoDeConta((emitente ? CmbEmitente : CMBDESTINATARIO)->currentText());
    if (!tipo)
        return;
    mLado = lado;
    contasDoLado()->clear();
    // The bank and the statement were the former account's; a bank account shows its own.
    (emitente ? LBLBANCO : LBLBANCO2)->clear();
    (emitente ? LBLBANCO : LBLBANCO2)->hide();
    (emitente ? FRAEXTRATOEMITE : FRAEXTRATODEST)->hide();
    QLabel *legenda = emitente ? LBLMCTAEMIT : LBLMCTADEST;
    if (*tipo == tr::TipoConta::Bancaria) {
        legenda->setText(QStringLiteral("CONTA CORRENTE"));
        guardar(proc::CARREGAR_CONTACORRENTE, QStringLiteral("CARREGAR_CONTACORRENTE"),
                [this] { CARREGAR_CONTACORRENTE(); });
        return;
    }
    const QString passo = CMBSEL->currentText();
    if (passo == QStringView(kDeposito) || passo == QStringView(kSaque)) {
        legenda->setText(QStringLiteral("COFRE"));
        guardar(proc::CARREGAR_CONTA_COFRE, QStringLiteral("CARREGAR_CONTA_COFRE"), [this] { CARREGAR_CONTA_COFRE(); });
    } else if (passo == QStringView(kEntreInternas)) {
        legenda->setText(QStringLiteral("CAIXA"));
        guardar(proc::CARREGAR_CONTA_INTERNA, QStringLiteral("CARREGAR_CONTA_INTERNA"),
                [this] { CARREGAR_CONTA_INTERNA(); });
    }
}

void FINANCEIRO_FRMTRCONTA::recarregarLado()
{
    // The state chosen narrows the list of the side being chosen, of its own kind.
    if (mLado != Lado::Nenhum)
        escolherTipo(mLado);
}

QComboBox *FINANCEIRO_FRMTRCONTA::contasDoLado() const
{
    switch (mLado) {
    case Lado::Emitente: return CmbCtaEmit;
    case Lado::Destinatario: return CmbCtaDest;
    case Lado::Nenhum: break;
    }
    return nullptr;
}

tr::Situacao FINANCEIRO_FRMTRCONTA::situacao() const
{
    if (OPTCCENCERRADA->isChecked())
        return tr::Situacao::Encerradas;
    if (OPTCCTODAS->isChecked())
        return tr::Situacao::Todas;
    return tr::Situacao::Ativas;
}

void FINANCEIRO_FRMTRCONTA::CARREGAR_CONTACORRENTE()
{
    QComboBox *contas = contasDoLado();
    if (!contas)
        return;
    switch (situacao()) {
    case tr::Situacao::Ativas: ui::PREENCHER_COMBO_CONTA(contas); break;
    case tr::Situacao::Encerradas: ui::PREENCHER_COMBO_CONTA_ENCERRADA(contas); break;
    case tr::Situacao::Todas: ui::PREENCHER_COMBO_CONTA_TODAS(contas); break;
    }
}

void FINANCEIRO_FRMTRCONTA::CARREGAR_CONTA_INTERNA()
{
    if (QComboBox *contas = contasDoLado()) {
        contas->addItems(tr::contasInternas(situacao()));
        contas->setCurrentIndex(-1);
    }
}

void FINANCEIRO_FRMTRCONTA::CARREGAR_CONTA_COFRE()
{
    if (QComboBox *contas = contasDoLado()) {
        contas->addItems(tr::cofres(situacao()));
        contas->setCurrentIndex(-1);
    }
}

void FINANCEIRO_FRMTRCONTA::CmbCtaEmit_Click()
{
    if (!CmbEmitente->currentText().isEmpty())
        contaEscolhida(Lado::Emitente);
}

void FINANCEIRO_FRMTRCONTA::CmbCtaDest_Click()
{
    if (!CmbCtaDest->currentText().isEmpty())
        contaEscolhida(Lado::Destinatario);
}

void FINANCEIRO_FRMTRCONTA::contaEscolhida(Lado lado)
{
    mLado = lado;
    const bool emitente = lado == Lado::Emitente;
    if ((emitente ? CmbEmitente : CMBDESTINATARIO)->currentText() == QStringView(tr::kBancaria)) {
        // An account without its bank shows none, never the former account's.
        QLabel *banco = emitente ? LBLBANCO : LBLBANCO2;
        banco->setText(tr::fantasiaBanco(contasDoLado()->currentText()).value_or(QString()));
        banco->show();
    }
    guardar(ui::proc::MOSTRAR_DADOS, QStringLiteral("MOSTRAR_DADOS"), [this] { MOSTRAR_DADOS(); });
}

// The statement of the side being chosen: what its account holds now.
void FINANCEIRO_FRMTRCONTA::MOSTRAR_DADOS()
{
    if (mLado == Lado::Nenhum)
        return;
    const bool emitente = mLado == Lado::Emitente;
    const std::optional<tr::TipoConta> tipo =
        tr::tipoDeConta((emitente ? CmbEmitente : CMBDESTINATARIO)->currentText());
    const QString conta = contasDoLado()->currentText();
    if (!tipo || conta.isEmpty())
        return;
    const std::optional<Dinheiro> saldo = tr::saldoDaConta(*tipo, conta);
    const QString texto = saldo ? saldo->formatar() : QString();
    (emitente ? LBLDISPONIVELEMITE : LBLDISPONIVELDEST)->setText(texto);
    (emitente ? LBLSALDOATUALEMITE : LBLSALDOATUALDEST)->setText(texto);
    (emitente ? FRAEXTRATOEMITE : FRAEXTRATODEST)->show();
}

// ---- date and means ----

void FINANCEIRO_FRMTRCONTA::OPTDIA_Click()
{
    // Today by the workstation's clock, or the day before: a session signed in
    // before midnight still dates a transfer by the day it is made.
    const QDate hoje = db::agora().date();
    if (OPTDIAATUAL->isChecked())
        MSKDATAPAGO->setText(texto::FORMATAR_DATA(hoje));
    else if (OPTDIAANTERIOR->isChecked())
        MSKDATAPAGO->setText(texto::FORMATAR_DATA(hoje.addDays(-1)));
}

void FINANCEIRO_FRMTRCONTA::CmbOperacao_Click()
{
    const QString meio = CmbOperacao->currentText();
    if (meio.isEmpty())
        return;
    LBLCOMP->hide();
    MSKDATACOMP->hide();
    LBLFINALIDADE->show();
    CMBFINALIDADE->show();
    if (meio == QStringView(tr::kCheque)) {
        LBLCOMP->show();
        MSKDATACOMP->show();
    }
    if (meio != QStringView(tr::kDinheiro)) {
        LBLDOC->show();
        TXTDOCTO->show();
        TXTDOCTO->setFocus();
    } else {
        // Cash clears on the day as it stands now.
        MSKDATACOMP->setText(MSKDATAPAGO->texto());
        LBLDOC->hide();
        TXTDOCTO->hide();
        ui::primeiroNaTabulacao(MSKDATAPAGO);
    }
    BtConfirma->show();
}

// ---- checks and confirmation ----

std::optional<ui::Inconsistencia> FINANCEIRO_FRMTRCONTA::CONSISTE()
{
    using ui::Inconsistencia;
    if (!tr::tipoDeConta(CmbEmitente->currentText()))
        return Inconsistencia::jaMostrada(CmbEmitente);
    if (!tr::tipoDeConta(CMBDESTINATARIO->currentText()))
        return Inconsistencia::jaMostrada(CMBDESTINATARIO);
    if (CmbCtaDest->currentText().isEmpty())
        return Inconsistencia::jaMostrada(CmbCtaDest);
    if (CmbCtaEmit->currentText().isEmpty())
        return Inconsistencia::jaMostrada(CmbCtaEmit);
    const QString meio = CmbOperacao->currentText();
    if (meio.isEmpty())
        return Inconsistencia::jaMostrada(CmbOperacao);
    // A cheque clears on a real day.
    if (meio == QStringView(tr::kCheque) && !dataDigitada(MSKDATACOMP)) {
        ui::mostrarAviso(db::Aviso{QStringLiteral("FAVOR INFORMAR A DATA DE COMPENSAÇÃO DO CHEQUE !"),
                                   QStringLiteral("ATENÇÃO"), db::Aviso::Icone::Informacao},
                         this);
        return Inconsistencia::jaMostrada(MSKDATACOMP);
    }
    if (CmbCtaEmit->currentText() == CmbCtaDest->currentText()) {
        ui::mostrarAviso(tr::avisoContasIguais(), this);
        return Inconsistencia::jaMostrada(CmbCtaEmit);
    }
    if (TXTDOCTO->text().trimmed().isEmpty() && meio != QStringView(tr::kDinheiro))
        return Inconsistencia::jaMostrada(TXTDOCTO);
    // A date that is no day, and an amount that is none or not above zero, are met as empty boxes.
    if (!dataDigitada(MSKDATAPAGO))
        return Inconsistencia::jaMostrada(MSKDATAPAGO);
    if (!valorDigitado(MSKVALPAGO))
        return Inconsistencia::jaMostrada(MSKVALPAGO);
    return std::nullopt;
}

tr::Transferencia FINANCEIRO_FRMTRCONTA::transferencia() const
{
    tr::Transferencia t;
    t.tipoTransferencia = CMBSEL->currentText();
    t.emitente = {*tr::tipoDeConta(CmbEmitente->currentText()), CmbCtaEmit->currentText()};
    t.destinatario = {*tr::tipoDeConta(CMBDESTINATARIO->currentText()), CmbCtaDest->currentText()};
    t.operacao = CmbOperacao->currentText();
    t.valor = *valorDigitado(MSKVALPAGO);
    t.data = *dataDigitada(MSKDATAPAGO);
    t.compensacao = dataDigitada(MSKDATACOMP).value_or(QDate());
    t.emissao = sessao().data;
    // Cash takes no document: its box is out of sight, and a cheque number typed
    // before the means was changed is none of this transfer's.
    if (t.operacao != QStringView(tr::kDinheiro))
        t.documento = TXTDOCTO->text().trimmed();
    return t;
}

void FINANCEIRO_FRMTRCONTA::BtConfirma_Click()
{
    if (!consistir())
        return;
    tr::Passo passo = tr::Passo::Nenhum;
    tr::ResultadoTransferencia r;
    std::exception_ptr falha;
    try {
        r = tr::gravarTransferencia(transferencia(), &passo);
    } catch (...) {
        falha = std::current_exception();
    }
    if (falha) {
        registrarFalha(passo, falha);
        return;
    }
    if (!r.gravada()) {
        ui::mostrarAviso(r.aviso, this);
        return;
    }
    // Back to the start, on the list that now holds the transfer.
    mMostrarResultado = true;
    reiniciarEm(ui::modo::INICIAR);
}

void FINANCEIRO_FRMTRCONTA::registrarFalha(tr::Passo passo, const std::exception_ptr &falha)
{
    int numero = proc::BtConfirma_Click;
    QString nome = QStringLiteral("BtConfirma_Click");
    switch (passo) {
    case tr::Passo::TRANSFCC: numero = proc::GRAVAR_TRANSFCC, nome = QStringLiteral("GRAVAR_TRANSFCC"); break;
    case tr::Passo::CTACORRENTE: numero = proc::GRAVAR_CTACORRENTE, nome = QStringLiteral("GRAVAR_CTACORRENTE"); break;
    case tr::Passo::SALDOATUAL: numero = proc::GRAVAR_SALDOATUAL, nome = QStringLiteral("GRAVAR_SALDOATUAL"); break;
    case tr::Passo::TALAOCHEQUE: numero = proc::GRAVAR_TALAOCHEQUE, nome = QStringLiteral("GRAVAR_TALAOCHEQUE"); break;
    case tr::Passo::CTACAIXA: numero = proc::GRAVAR_CTACAIXA, nome = QStringLiteral("GRAVAR_CTACAIXA"); break;
    case tr::Passo::SALDOCAIXA: numero = proc::GRAVAR_SALDOCAIXA, nome = QStringLiteral("GRAVAR_SALDOCAIXA"); break;
    case tr::Passo::Nenhum: break;
    }
    // The transaction is rolled back already; the failure goes to the registry under the writer's tag.
    guardar(numero, nome, [&falha] { std::rethrow_exception(falha); });
}

// ---- the transfers recorded ----

void FINANCEIRO_FRMTRCONTA::AJUSTAR_GRIDDADOS()
{
    GRIDDADOS->montarDeNovo(kColunas);
    BtImp->hide();
}

void FINANCEIRO_FRMTRCONTA::CARREGA_GRIDDADOS()
{
    guardar(proc::AJUSTAR_GRIDDADOS, QStringLiteral("AJUSTAR_GRIDDADOS"), [this] { AJUSTAR_GRIDDADOS(); });
    std::vector<QStringList> linhas;
    for (const tr::TransferenciaListada &t : tr::transferencias()) {
        const bool cheque = t.operacao == QStringView(tr::kCheque);
        linhas.push_back({QString::number(t.numero), t.dataPago, t.valor ? t.valor->formatar() : QString(),
                          t.operacao, t.tipoTransferencia, t.emitente, t.destinatario, cheque ? QString() : t.cheque,
                          cheque ? t.cheque : QString(), t.emissao, QString()});
    }
    const qint64 contagem = static_cast<qint64>(linhas.size());
    // No transfer: the heading and the one empty row the list starts with.
    if (linhas.empty())
        linhas.emplace_back(GRIDDADOS->colunas());
    GRIDDADOS->adicionarLinhas(linhas);
    LBLITENSELECIONADOS->setText(ui::Grade::textoContagem(contagem));
    GRIDDADOS->show();
}

} // namespace arv::tesouraria
