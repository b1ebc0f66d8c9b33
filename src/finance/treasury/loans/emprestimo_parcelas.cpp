// The loan screen's instalment grid and the payment instrument of each
// instalment: picking a row, its type and account or card, the cheque capture
// for a cheque received, the checks and the confirmation into the row.
#include "finance/treasury/loans/emprestimo_interno.h"
#include "finance/treasury/loans/financeiro_frmemprestimos_financiamento.h"

#include "core/text/datas.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/grade.h"
#include "core/ui/mensagens.h"
#include "finance/treasury/cheques/financeiro_subfrmcheque.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <array>

namespace arv::tesouraria {

using namespace emprestimo::interno;
using emprestimo::Lado;
using Alinhamento = ui::Grade::Alinhamento;

namespace {

constexpr auto C = Alinhamento::CentroCentro;
constexpr auto E = Alinhamento::EsquerdaCentro;
// An entry's position here is its column number in the grid, and the constants in col repeat those
// positions by hand. Moving or inserting an entry shifts everything after it: TIPO PAGAMENTO is
// entry 27 and DATA CHEQUE entry 29, so both files' cell reads and writes would land one column
// off unless col moves too.
const std::array<ui::Grade::Cabecalho, 30> kColunas = {{
    {u"PARCELA", 1000, C},          {u"VENCIMENTO", 1300, C},     {u"VALOR PADRÃO", 1500, C},
    {u"MOEDA PADRÃO", 1800, E},     {u"C.M.PADRÃO", 1100, E},     {u"OPERAÇÃO", 1800, C},
    {u"VALOR MOEDA", 1500, E},      {u"MOEDA ORIGINAL", 1800, E}, {u"C.M.ORIGINAL", 1300, E},
    {u"EMISSÃO", 1300, C},          {u"NR CHEQUE", 1300, E},      {u"NR ORPAG", 1300, E},
    {u"NR BOLETO", 1300, E},        {u"C.CORRENTE", 1500, E},     {u"CARTAO CREDITO", 1500, C},
    {u"NOME ADMINISTRADORA", 3000, C}, {u"NOME DO BANCO", 3000, C}, {u"CONTA CHEQUE", 1500, C},
    {u"NR BCO", 900, C},            {u"AGENCIA", 1300, E},        {u"PRAÇA", 900, E},
    {u"TP.CC", 900, C},             {u"TELEFONE", 1400, E},       {u"RG/IE", 1500, E},
    {u"CPF/CNPJ", 1500, E},         {u"TITULAR DO DOCUMENTO", 4000, C}, {u"ENDEREÇO", 2000, E},
    {u"TIPO PAGAMENTO", 1500, C},   {u"FORMA PAGAMENTO", 1500, E}, {u"DATA CHEQUE", 1500, E},
}};

namespace col {
// Columns without a name here, such as 4 and 8, are not addressed one by one. CONTA_CHEQUE to
// ENDERECO also serves as a range, 17 to 26, which gravarInstrumento empties in one loop, so a
// column placed between them is emptied as well.
constexpr int PARCELA = 0, VENCIMENTO = 1, VALOR = 2, MOEDA = 3, OPERACAO = 5, VALOR_MOEDA = 6, MOEDA_ORIGINAL = 7,
              EMISSAO = 9, NR_CHEQUE = 10, NR_ORPAG = 11, NR_BOLETO = 12, C_CORRENTE = 13, CARTAO = 14,
              ADMINISTRADORA = 15, BANCO = 16, CONTA_CHEQUE = 17, ENDERECO = 26, TIPO_PAGAMENTO = 27,
              DATA_CHEQUE = 29;
}

// Whole-string, case-sensitive comparison: a payment type spelled differently in the database from
// the words in tipo matches no group and falls to the last branch of the type's handler.
bool umDe(const QString &t, std::initializer_list<QStringView> tipos)
{
    for (QStringView x : tipos)
        if (t == x)
            return true;
    return false;
}

} // namespace

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::AJUSTAR_GRIDDADOS()
{
    GRIDDADOS->montarDeNovo(kColunas);
    GRIDDADOS->show();
}

// Turns each schedule line into one grid row. OPERACAO is left empty on purpose of the later
// steps: gravarInstrumento fills it, and VERIFICA_FECHAMENTO takes an empty one as an instalment
// still without an instrument.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::CARREGAR_GRIDDADOS(const emprestimo::Cronograma &cronograma)
{
    AJUSTAR_GRIDDADOS();
    std::vector<QStringList> linhas;
    const QString emissao = dataInicial();
    for (const emprestimo::LinhaCronograma &l : cronograma.linhas) {
        // Sized to the full column count first, so that the col indexes below are within the list
        // and the cells not assigned stay empty.
        QStringList celulas(static_cast<int>(kColunas.size()));
        celulas[col::PARCELA] = l.parcela;
        celulas[col::VENCIMENTO] = l.vencimento;
        celulas[col::VALOR] = l.valor.formatar();
        celulas[col::MOEDA] = moedaPadrao_;
        // The same amount goes into both value columns, since the loan has one currency. On the
        // payable side consistirInstrumento looks at this column in every row, so leaving it out
        // would block the confirmation.
        celulas[col::VALOR_MOEDA] = l.valor.formatar();
        celulas[col::MOEDA_ORIGINAL] = moedaPadrao_;
        celulas[col::EMISSAO] = emissao;
        linhas.push_back(celulas);
    }
    GRIDDADOS->adicionarLinhas(linhas);
    FRATOTAL->show();
    LBLTOTAL->setText(cronograma.total().formatar());
}

// Mode "INCLUIR": the instrument just confirmed goes into the picked row.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::gravarInstrumento()
{
    const int r = GRIDDADOS->linhaAtual();
    // Row 0 holds the headings, so anything below 1 means no instalment is picked and nothing is
    // written.
    if (r < 1)
        return;
    // The type is the one recorded when it was chosen, the same value the entry boxes were laid
    // out for, and not the combo's present text.
    const QString &t = tipoOpfi_;
    const bool receita = lado_ == Lado::Receita;
    const QString doc = TXTDOCUMENTO->text(), conta = CMBCONTA->currentText(), banco = LBLBANCO->text();
    // Gives the value or an empty string. Writing the empty string matters when an instalment is
    // entered a second time: a row changed from a cheque to cash loses its cheque number, account
    // and bank instead of keeping them beside the new type.
    const auto se = [](bool condicao, const QString &v) { return condicao ? v : QString(); };
    const bool contaReceita = umDe(t, {tipo::ANTECIPADO, tipo::BOLETO_BANCARIO, tipo::ESPECIAL, tipo::CREDITO_CC});
    // The test is on the type alone. On a receivable loan it still counts below, where it lets the
    // bank name into BANCO for a cheque or an account debit.
    const bool chequeDespesa = umDe(t, {tipo::CHEQUE, tipo::DEBITO_CC});
    const bool cartao = umDe(t, {tipo::CARTAO_CREDITO, tipo::CARTAO_DEBITO});

    GRIDDADOS->definirTexto(r, col::VENCIMENTO, MSKDTVENC->text());
    GRIDDADOS->definirTexto(r, col::VALOR, TXTVLPAGTO->text());
    GRIDDADOS->definirTexto(r, col::OPERACAO, t);
    // On a receivable loan the number belongs here for a cheque only; on a payable one an account
    // debit's document number shares the column. For example, a payable DEBITO C.CORRENTE with
    // document 123 puts 123 here and leaves NR_ORPAG and NR_BOLETO empty.
    GRIDDADOS->definirTexto(r, col::NR_CHEQUE, se(receita ? t == tipo::CHEQUE : chequeDespesa, doc));
    if (!receita)
        GRIDDADOS->definirTexto(r, col::BANCO, se(chequeDespesa, banco));
    GRIDDADOS->definirTexto(r, col::NR_ORPAG, se(cartao, doc));
    GRIDDADOS->definirTexto(r, col::NR_BOLETO, se(receita && contaReceita, doc));
    GRIDDADOS->definirTexto(r, col::C_CORRENTE, se(receita ? contaReceita : chequeDespesa, conta));
    GRIDDADOS->definirTexto(r, col::CARTAO, se(cartao, conta));
    GRIDDADOS->definirTexto(r, col::ADMINISTRADORA, se(cartao, banco));
    // The receivable side writes only the bank's name and leaves columns 17 to 26 as they are; the
    // payable side empties all ten of them.
    if (receita)
        GRIDDADOS->definirTexto(r, col::BANCO, se(contaReceita || chequeDespesa, banco));
    else
        for (int c = col::CONTA_CHEQUE; c <= col::ENDERECO; ++c)
            GRIDDADOS->definirTexto(r, c, QString());
    GRIDDADOS->definirTexto(r, col::TIPO_PAGAMENTO, CMBTIPOOPERACAOFI->currentText());
    GRIDDADOS->definirTexto(r, col::DATA_CHEQUE, QStringLiteral("IMPLANTAR"));
}

// Starts the entry of the picked instalment: copies its number, value and due date into the boxes,
// reloads the payment types and hides whatever depends on a type. From here the choice of type,
// then of account, opens the remaining boxes, and BtConfirmar_Click writes the result back to the
// same row.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::GRIDDADOS_Click()
{
    // The count includes the heading row, so a grid with one instalment has 2 rows and fewer than
    // 2 means it is empty.
    if (GRIDDADOS->linhas() < 2) {
        ui::Mensagens::atual().mostrar(this, QStringLiteral("Não há itens na Tabela !"), QString(),
                                       ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
        return;
    }
    const int r = GRIDDADOS->linhaAtual();
    LBLPARCELA->setText(GRIDDADOS->texto(r, col::PARCELA));
    TXTVLPAGTO->setText(GRIDDADOS->texto(r, col::VALOR));
    MSKDTVENC->setText(GRIDDADOS->texto(r, col::VENCIMENTO));
    for (QWidget *w : std::initializer_list<QWidget *>{LBLMNRPARCELA, LBLPARCELA, TXTVLPAGTO, LBLMVLPGTO, LBLMVENC,
                                                        MSKDTVENC})
        w->show();
    // A screen opened under a title without a side has no payment types to read, and its list
    // stays as it was.
    if (lado_) {
        CMBTIPOOPERACAOFI->clear();
        CMBTIPOOPERACAOFI->addItems(emprestimo::tiposDePagamento(*lado_));
        CMBTIPOOPERACAOFI->setCurrentIndex(-1);
    }
    LBLMOPERACAO->show();
    CMBTIPOOPERACAOFI->show();
    // Confirm comes back only through pronto, once the type has what it needs, and Save only
    // through VERIFICA_FECHAMENTO, once no row is left open.
    for (QWidget *w : std::initializer_list<QWidget *>{LBLOPERACAO, CMBCONTA, TXTDOCUMENTO, LBLNUMERO, LBLBANCO,
                                                        LBLMOSTRABCO, LBLAJUDA, BtConfirmar, BtSalvar})
        w->hide();
    BTCANCELAR->show();
    // The grid is closed during the entry because gravarInstrumento asks it for the current row
    // again; another click in between would send the instrument to a different instalment.
    GRIDDADOS->setEnabled(false);
    // CMBTIPOOPERACAOFI_Click locks this list after a choice, so each new pick of a row has to
    // open it.
    CMBTIPOOPERACAOFI->setEnabled(true);
    // The entry of the instalment is on its own tab.
    TABGERAL->setCurrentIndex(Proposta);
    CMBTIPOOPERACAOFI->setFocus(Qt::OtherFocusReason);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::VERIFICA_FECHAMENTO()
{
    const int n = GRIDDADOS->linhas() - 1;
    // The walk starts at the first instalment, which stays current afterwards.
    if (n >= 1)
        GRIDDADOS->definirLinhaAtual(1);
    // One row without an operation is enough to keep Save hidden. With three instalments the grid
    // has 4 rows, n is 3, and if rows 1 and 2 are filled the walk stops at row 3.
    for (int i = 1; i <= n; ++i)
        if (GRIDDADOS->texto(i, col::OPERACAO).isEmpty()) {
            BtSalvar->hide();
            return;
        }
    LBLAJUDA->setText(QStringLiteral(
        "VERIFIQUE NA GRID SE TODAS AS PARCELAS FORAM LANÇADAS CORRETAMENTE,CASO DESEJE ALTERAR CLICK SOBRE O ITEM "
        "DESEJADO E A SIGA AS INSTRUÇOES,CASO CONTRARIO PARA FINALIZAR TECLE SALVAR"));
    BtSalvar->show();
    GRIDDADOS->setEnabled(false);
}

// Ends the choice of an instrument by offering Confirm. Types that need no account come here
// straight from the type's handler, the others from CMBCONTA_Click.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::pronto()
{
    BtConfirmar->show();
    BTCANCELAR->setText(QStringLiteral("ANULA"));
    BTCANCELAR->show();
}

// Opens the account list for a type that needs one and holds back the document number, which
// CMBCONTA_Click shows after an account is chosen. Confirm stays hidden until then.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::entradaConta(const QString &legenda)
{
    LBLMOSTRABCO->hide();
    // The caption is also state: CMBCONTA_Click compares it with the words in legenda to decide
    // which lookup to make and which boxes to open, so the text cannot be changed for display
    // alone.
    LBLOPERACAO->setText(legenda);
    LBLOPERACAO->show();
    CMBCONTA->show();
    LBLNUMERO->hide();
    TXTDOCUMENTO->hide();
    LBLMVENC->show();
    MSKDTVENC->show();
    CMBCONTA->clear();
    CMBCONTA->addItems(emprestimo::contasCorrentes());
    CMBCONTA->setCurrentIndex(-1);
    CMBCONTA->setEnabled(true);
    CMBCONTA->setFocus(Qt::OtherFocusReason);
    // Undoes the lock that the receivable account branch puts on the number box, which would
    // otherwise last into the next instalment.
    TXTDOCUMENTO->setEnabled(true);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::CMBTIPOOPERACAOFI_Click()
{
    const QString t = CMBTIPOOPERACAOFI->currentText();
    if (t.isEmpty())
        return;
    for (QWidget *w : std::initializer_list<QWidget *>{LBLAJUDA, LBLOPERACAO, CMBCONTA, LBLNUMERO, LBLBANCO,
                                                        LBLMOSTRABCO, TXTDOCUMENTO})
        w->hide();
    // This screen's own choice for its side.
    tipoOpfi_ = t;
    // gravarInstrumento copies this label into the row, so the bank of an earlier instalment must
    // not survive into a type that never looks one up.
    LBLBANCO->clear();
    const bool receita = lado_ == Lado::Receita;
    const bool despesa = lado_ == Lado::Despesa;

    if (t == tipo::DINHEIRO || (t == tipo::BOLETO_BANCARIO && !receita)) {
        pronto();
    } else if (receita && umDe(t, {tipo::CREDITO_CC, tipo::ESPECIAL, tipo::ANTECIPADO, tipo::BOLETO_BANCARIO})) {
        // A receivable credit into an account: the account list, the slip number not typed.
        // An advance reads no list: it offers what the list already holds.
        if (t != tipo::ANTECIPADO) {
            CMBCONTA->clear();
            CMBCONTA->addItems(emprestimo::contasCorrentes());
            CMBCONTA->setCurrentIndex(-1);
        }
        TXTDOCUMENTO->setEnabled(false);
        LBLNUMERO->setText(QStringLiteral("BOLETO"));
        LBLOPERACAO->setText(legenda::CONTA_CORRENTE.toString());
        for (QWidget *w : std::initializer_list<QWidget *>{LBLOPERACAO, LBLNUMERO, CMBCONTA, TXTDOCUMENTO})
            w->show();
        // Confirm is not offered yet: it appears when CMBCONTA_Click runs for a chosen account.
        CMBCONTA->setEnabled(true);
        CMBCONTA->setFocus(Qt::OtherFocusReason);
    } else if (t == tipo::NOTA_PROMISORIA) {
        LBLNUMERO->setText(QStringLiteral("BOLETO"));
        pronto();
    } else if (t == tipo::CHEQUE && receita) {
        BtConfirmar->hide();
        abrirCaptura();
        // The cheque's number is typed here; the capture records nothing.
        LBLNUMERO->setText(QStringLiteral("NR CHEQUE"));
        LBLNUMERO->show();
        TXTDOCUMENTO->show();
        TXTDOCUMENTO->setEnabled(true);
        TXTDOCUMENTO->setFocus(Qt::OtherFocusReason);
        pronto();
    } else if (t == tipo::CARTAO_CREDITO) {
        CMBCONTA->clear();
        if (lado_)
            CMBCONTA->addItems(emprestimo::cartoes(*lado_));
        CMBCONTA->setCurrentIndex(-1);
        LBLOPERACAO->setText(legenda::CARTAO_CREDITO.toString());
        LBLOPERACAO->show();
        LBLNUMERO->setText(QStringLiteral("NR.ORPAG"));
        LBLNUMERO->show();
        TXTDOCUMENTO->clear();
        TXTDOCUMENTO->show();
        // Puts back the due date held in the row, dropping one typed before the card type was
        // chosen.
        MSKDTVENC->setText(GRIDDADOS->texto(GRIDDADOS->linhaAtual(), col::VENCIMENTO));
        MSKDTVENC->show();
        LBLMVENC->show();
        CMBCONTA->show();
        CMBCONTA->setEnabled(true);
        CMBCONTA->setFocus(Qt::OtherFocusReason);
    } else if (t == tipo::CARTAO_DEBITO && (receita || despesa)) {
        // A debit card is charged to a bank account, so it uses the account list; its own caption
        // makes CMBCONTA_Click ask for an NR.ORPAG number instead of a cheque or document.
        entradaConta(legenda::CARTAO_DEBITO.toString());
    } else if (umDe(t, {tipo::CHEQUE, tipo::DEBITO_CC}) && (receita || despesa)) {
        // A cheque arriving here is a payable one, because the receivable cheque was taken by the
        // capture branch above. Moving this test up would skip the capture.
        entradaConta(legenda::CONTA_CORRENTE.toString());
    } else if (despesa && umDe(t, {tipo::CREDITO_CC, tipo::ESPECIAL, tipo::ANTECIPADO})) {
        entradaConta(legenda::CONTA_CORRENTE.toString());
    } else {
        // A name outside the table has nothing more to give.
        pronto();
    }
    CMBTIPOOPERACAOFI->setEnabled(false);
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::abrirCaptura()
{
    // The capture opens in its starting mode: it shows the instalment's value and
    // due date and records nothing for a loan that is never stored.
    PedidoCheque pedido;
    pedido.modo = ModoCheque::Iniciar;
    pedido.origem = QStringLiteral("FINANCIAMENTO");
    pedido.valor = texto::Dinheiro::doBrasil(TXTVLPAGTO->text());
    pedido.valorFixo = true;
    // Value and due date are read from the boxes, so a due date changed there reaches the capture
    // before it is in the grid.
    pedido.vencimento = texto::lerDataBrasil(MSKDTVENC->text());
    capturarCheque(sessao(), pedido, this);
}

// Finishes the choice of an account or card: looks up its bank or administrator according to the
// caption left in LBLOPERACAO, opens the number and due date boxes and then offers Confirm. With
// an empty choice it returns before any of this.
void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::CMBCONTA_Click()
{
    const QString escolha = CMBCONTA->currentText();
    if (escolha.isEmpty())
        return;
    LBLBANCO->show();
    LBLMOSTRABCO->show();
    const QString legendaConta = LBLOPERACAO->text();
    // A choice without a row shows no name: an earlier choice's name would go into the row.
    if (legendaConta == legenda::CARTAO_CREDITO) {
        LBLMOSTRABCO->setText(QStringLiteral("ADMINISTRADORA"));
        LBLBANCO->setText(lado_ ? emprestimo::administradoraDoCartao(*lado_, escolha).value_or(QString()) : QString());
    } else if (legendaConta == legenda::CONTA_CORRENTE) {
        LBLMOSTRABCO->setText(QStringLiteral("BANCO"));
        LBLBANCO->setText(emprestimo::bancoDaConta(escolha).value_or(QString()));
        TXTDOCUMENTO->show();
        LBLNUMERO->show();
        if (tipoOpfi_ == tipo::CHEQUE)
            LBLNUMERO->setText(QStringLiteral("NR CHEQUE"));
        else if (tipoOpfi_ == tipo::DEBITO_CC)
            LBLNUMERO->setText(QStringLiteral("DOCUMENTO"));
        LBLMVENC->show();
        MSKDTVENC->show();
        // Tab comes back to the document number first.
        ui::primeiroNaTabulacao(TXTDOCUMENTO);
    } else if (legendaConta == legenda::CARTAO_DEBITO) {
        LBLMOSTRABCO->setText(QStringLiteral("BANCO"));
        LBLBANCO->setText(emprestimo::bancoDaConta(escolha).value_or(QString()));
        LBLMVENC->show();
        MSKDTVENC->show();
        // As with a credit card, the row's due date replaces whatever the box held.
        MSKDTVENC->setText(GRIDDADOS->texto(GRIDDADOS->linhaAtual(), col::VENCIMENTO));
        LBLNUMERO->setText(QStringLiteral("NR.ORPAG"));
        LBLNUMERO->show();
        TXTDOCUMENTO->clear();
        TXTDOCUMENTO->show();
        TXTDOCUMENTO->setFocus(Qt::OtherFocusReason);
    }
    pronto();
}

// Returns the first problem found, with its message and the box it concerns, or nullopt when the
// instrument may be written. The order of the tests is the order in which the user is told. A
// screen without a side is asked only for the payment type.
std::optional<ui::Inconsistencia> FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::consistirInstrumento()
{
    if (CMBTIPOOPERACAOFI->currentText().isEmpty())
        return falha(QStringLiteral("FAVOR SELECIONAR O TIPO DE PAGAMENTO"), CMBTIPOOPERACAOFI, false);
    const QString &t = tipoOpfi_;
    const bool semConta = CMBCONTA->currentText().isEmpty();
    const bool semNumero = TXTDOCUMENTO->text().isEmpty();
    const QString contaCorrente = QStringLiteral("FAVOR INFORMAR O NUMERO DA CONTA CORRENTE!!!!!!!!!!");
    const QString administradora = QStringLiteral("FAVOR INFORMAR A ADMINISTRATORA!!!!!!!!!!");
    const QString autorizacao = QStringLiteral("FAVOR INFORMAR O NR DA AUTORIZAÇÃO");
    if (lado_ == Lado::Despesa) {
        if (umDe(t, {tipo::CHEQUE, tipo::DEBITO_CC}) && semConta)
            return falha(contaCorrente, CMBCONTA, false);
        if (t == tipo::CHEQUE && semNumero)
            return falha(QStringLiteral("FAVOR INFORMAR O NR O CHEQUE"), TXTDOCUMENTO, false);
        if (t == tipo::C_CREDITO && semConta)
            return falha(administradora, CMBCONTA, false);
        if (t == tipo::C_CREDITO && semNumero)
            return falha(autorizacao, TXTDOCUMENTO, false);
        if (t == tipo::CARTAO_DEBITO && semConta)
            return falha(QStringLiteral("FAVOR INFORMAR A CONTA !!!!!!!!!!"), CMBCONTA, false);
        if (t != tipo::BOLETO) {
            bool completa = true;
            // Starts at 1 to skip the headings. All rows are looked at, not just the picked one,
            // and a single empty value refuses the confirmation.
            for (int i = 1; i < GRIDDADOS->linhas(); ++i)
                if (GRIDDADOS->texto(i, col::VALOR_MOEDA).isEmpty())
                    completa = false;
            if (!completa)
                return falha(QStringLiteral("FAVOR INFORMAR OS DADOS DOS CHEQUES PARA CADA PARCELA !"), nullptr, true);
        }
    } else if (lado_ == Lado::Receita) {
        if (umDe(t, {tipo::BOLETO_BANCARIO, tipo::ESPECIAL, tipo::ANTECIPADO, tipo::C_CONTA}) && semConta)
            return falha(contaCorrente, CMBCONTA, false);
        if (umDe(t, {tipo::C_CREDITO, tipo::C_DEBITO}) && semConta)
            return falha(administradora, CMBCONTA, false);
        if (umDe(t, {tipo::C_CREDITO, tipo::C_DEBITO}) && semNumero)
            return falha(autorizacao, TXTDOCUMENTO, false);
    }
    return std::nullopt;
}

void FINANCEIRO_FRMEMPRESTIMOS_FINANCIAMENTO::BtConfirmar_Click()
{
    // When the check refuses, the mode stays INCLUIR and the boxes stay open for correction;
    // CONCLUIR is set only after the row has been written.
    LBLPROCESSO = ui::modo::INCLUIR.toString();
    if (!consistir())
        return;
    gravarInstrumento();
    for (QWidget *w : std::initializer_list<QWidget *>{LBLOPERACAO, LBLMOPERACAO, CMBTIPOOPERACAOFI, CMBCONTA, LBLNUMERO,
                                                        LBLMNRPARCELA, LBLPARCELA, LBLBANCO, LBLMOSTRABCO,
                                                        TXTDOCUMENTO, MSKDTVENC, LBLMVENC, LBLMVLPGTO, TXTVLPAGTO})
        w->hide();
    // The instalments in the grid were calculated from this fee and rate, so both are closed once
    // an instrument is tied to one of them.
    TxtTxJuros->setEnabled(false);
    TxtTarifa->setEnabled(false);
    BtConfirmar->hide();
    BTCANCELAR->hide();
    LBLPROCESSO = modo::CONCLUIR.toString();
    LBLAJUDA->show();
    GRIDDADOS->setEnabled(true);
    TABGERAL->setCurrentIndex(Resultado);
    // Has to follow gravarInstrumento: it needs the operation just written, and it moves the
    // grid's current row to 1, which would misdirect a later write.
    VERIFICA_FECHAMENTO();
}

} // namespace arv::tesouraria
