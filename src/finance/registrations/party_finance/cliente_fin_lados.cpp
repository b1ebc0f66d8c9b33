// The two billing sides of the client's record (goods and services): how their
// picks are guarded and followed, the account and bank slip each operation takes,
// and a side's terms as shown and as saved.

#include "finance/registrations/party_finance/financeiro_frmcadastro_cliente_fin.h"

#include "core/ui/mensagens.h"
#include "finance/ledger/contas_dados.h"
#include "finance/registrations/party_finance/cliente_fin_comum.h"
#include "finance/registrations/party_finance/seletor_operacao.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

namespace arv::cadastros {

using namespace cliente_fin;

namespace {

const QString kImprimir = QStringLiteral("IMPRIMIR");
const QString kNaoImprime = QStringLiteral("NÃO IMPRIME");
const QString kContaCorrente = QStringLiteral("CONTA CORRENTE");

// The operations that take a movement account, and those that also print bank
// slips; with instalments only the bank slip and the special operation do.
bool operacaoComConta(const SeletorOperacao *s)
{
    const qint32 op = s->escolha().OPFI;
    if (s->parcelado())
        return op == 3 || op == 15;
    return op == 3 || op == 10 || op == 11 || op == 12 || op == 15;
}

bool operacaoComBoleto(const SeletorOperacao *s)
{
    const qint32 op = s->escolha().OPFI;
    return s->parcelado() ? op == 3 || op == 15 : op == 3;
}

// A label that reacts to a click, for the account name that leads back to the choice.
class RotuloClicavel final : public QObject {
public:
    RotuloClicavel(QLabel *l, std::function<void()> acao) : QObject(l), acao_(std::move(acao))
    {
        l->installEventFilter(this);
        l->setCursor(Qt::PointingHandCursor);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::MouseButtonRelease) {
            acao_();
            return true;
        }
        return false;
    }

private:
    std::function<void()> acao_;
};

} // namespace

int FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::numero(const LadoFichaCliente &l, int comercio, int servico) const
{
    return l.lado == LadoCliente::Comercio ? comercio : servico;
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::ligarLado(LadoFichaCliente &l)
{
    const bool com = l.lado == LadoCliente::Comercio;
    if (com)
        guardarEtapas(l.seletor, {{{proc::CMBTIPO_OPFI_COM_Click, QStringLiteral("CMBTIPO_OPFI_COM_Click ")},
                                   {proc::CMBFORMA_OPFI_COM_Click, QStringLiteral("CMBFORMA_OPFI_COM_Click ")},
                                   {proc::CMBOPERACAO_FINANCEIRA_COM_Click,
                                    QStringLiteral("CMBOPERACAO_FINANCEIRA_COM_Click ")},
                                   {proc::CMBPARCELA_COM_Click, QStringLiteral("CMBPARCELA_COM_Click")},
                                   {proc::CMBPRAZO_OPFI_COM_Click, QStringLiteral("CMBPRAZO_OPFI_Click ")}}});
    else
        guardarEtapas(l.seletor, {{{QStringLiteral("F-0359-000046"), QStringLiteral("CMBTIPO_OPFI_SERV_Click ")},
                                   {proc::CMBFORMA_OPFI_SERV_Click, QStringLiteral("CMBFORMA_OPFI_SERV_Click ")},
                                   {proc::CMBOPERACAO_FINANCEIRA_SERV_Click,
                                    QStringLiteral("CMBOPERACAO_FINANCEIRA_SERV_Click ")},
                                   {proc::CMBPARCELA_SERV_Click, QStringLiteral("CMBPARCELA_SERV_Click")},
                                   {proc::CMBPRAZO_OPFI_SERV_Click, QStringLiteral("CMBPRAZO_OPFI_Click ")}}});
    LadoFichaCliente *lp = &l;
    connect(l.seletor, &SeletorOperacao::tipoEscolhido, this, [this, lp] { tipoPagamentoEscolhido(*lp); });
    connect(l.seletor, &SeletorOperacao::operacaoEscolhida, this, [this, lp](qint32 op) { operacaoEscolhida(*lp, op); });
    connect(l.seletor, &SeletorOperacao::parcelamentoVisivel, l.FRAOPFI_PARCELA, &QWidget::setVisible);
    connect(l.CMBFAT, &QComboBox::activated, this, [this, lp, com] {
        guardar(com ? proc::CMBFAT_COM_Click : proc::CMBFAT_SERV_Click,
                com ? QStringLiteral("CMBFAT_COM_Click ") : QStringLiteral("CMBFAT_SERV_Click "),
                [this, lp] { CMBFAT_Click(*lp); });
    });
    connect(l.CMBCTACORRENTE, &QComboBox::activated, this, [this, lp, com] {
        guardar(com ? proc::CMBCTACORRENTE_COM_Click : proc::CMBCTACORRENTE_SERV_Click,
                com ? QStringLiteral("CMBCTACORRENTE_COM_Click") : QStringLiteral("CMBCTACORRENTE_SERV_Click "),
                [this, lp] { CMBCTACORRENTE_Click(*lp, true); });
    });
    new RotuloClicavel(l.LBLNOMECTA_CORRENTE, [this, lp, com] {
        guardar(com ? proc::LBLNOMECTA_CORRENTE_COM_Click : proc::LBLNOMECTA_CORRENTE_SERV_Click,
                com ? QStringLiteral("LBLNOMECTA_CORRENTE_COM_Click ")
                    : QStringLiteral("LBLNOMECTA_CORRENTE_SERV_Click "),
                [this, lp] { LBLNOMECTA_CORRENTE_Click(*lp); });
    });
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::limparLado(LadoFichaCliente &l)
{
    l.CMBFAT->setCurrentIndex(-1);
    l.seletor->limparEscolha();
    l.CMBCTACORRENTE->clear();
    l.CMBIMPRBOLETO->clear();
    l.CMBTFOP->setCurrentIndex(-1);
    for (QLabel *r : {l.LBLNOMECTA_CORRENTE, l.LBLAGENCIA, l.LBLFANTASIABCO, l.LBLMSGFAT})
        r->clear();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::mostrarLado(LadoFichaCliente &l, const LadoFaturamentoCliente &f)
{
    mostrarItem(l.CMBFAT, f.cTFC, f.nomeTFC);
    // A stored term missing from the catalogue shows nothing (its code is read from the catalogue).
    const EscolhaOperacao e = escolhaGuardada(f);
    l.seletor->mostrar(e);
    // Account and bank slip belong to the operations that take them.
    if (e.OPFI == 3 || e.OPFI == 10 || e.OPFI == 15) {
        encher(l.CMBCTACORRENTE, contasCorrentes());
        mostrarItem(l.CMBCTACORRENTE, f.cCTA, f.nomeConta);
        l.LBLNOMECTA_CORRENTE->setText(texto(f.nomeConta));
        l.CMBIMPRBOLETO->clear();
        l.CMBIMPRBOLETO->addItems({kImprimir, kNaoImprime});
        l.CMBIMPRBOLETO->setCurrentIndex(!f.IMPRBOL ? -1 : *f.IMPRBOL == u"S" ? 0 : 1);
    }
    if (f.TFOP)
        l.CMBTFOP->setCurrentIndex(f.TFOP->toInt() == 2 ? 1 : 0);
    else
        l.CMBTFOP->setCurrentIndex(-1);
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CMBFAT_Click(LadoFichaCliente &l)
{
    const std::optional<qint32> cTFC = chave(l.CMBFAT);
    if (!cTFC)
        return;
    if (l.lado == LadoCliente::Comercio && modoEdicao())
        botao(Botao::BTSALVAR)->show();
    // A new billing type starts the side's payment over; the bank-slip and account
    // frames stay as they are until a payment type is picked.
    l.seletor->definirTipos({});
    l.FRAOPFI_OPERACAO->show();
    l.FRAOPFI_PARCELA->show();
    l.LBLMSGFAT->show();
    const RegraTipoFaturamento regra = regraTipoFaturamento(*cTFC, l.lado);
    if (regra.exigeAprovado && LBLPAFCC != PAFCC_APROVADO) {
        ui::MSG(mensagemCreditoNaoAprovado(LBLANALISE->text()), QString(), this);
        l.CMBFAT->setCurrentIndex(-1);
        return;
    }
    if (!regra.temRegra)
        return;
    l.LBLMSGFAT->setText(l.CMBFAT->currentText() + regra.mensagem);
    l.seletor->definirTipos(regra.tipos);
    l.FRAOPFI_PARCELA->show();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::tipoPagamentoEscolhido(LadoFichaCliente &l)
{
    for (QWidget *w : std::initializer_list<QWidget *>{l.FRABOLETO, l.FRACONTA_MOVIMENTO, l.FRACONTA_MOVIMENTO_CORRENTE})
        w->hide();
    l.CMBCTACORRENTE->clear();
    l.CMBIMPRBOLETO->clear();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::operacaoEscolhida(LadoFichaCliente &l, qint32 opfi)
{
    for (QWidget *w : std::initializer_list<QWidget *>{l.FRABOLETO, l.FRACONTA_MOVIMENTO, l.FRACONTA_MOVIMENTO_CORRENTE})
        w->hide();
    l.CMBCTACORRENTE->clear();
    l.CMBIMPRBOLETO->clear();
    Q_UNUSED(opfi);
    const bool conta = operacaoComConta(l.seletor);
    const bool boleto = operacaoComBoleto(l.seletor);
    if (conta) {
        encher(l.CMBCTACORRENTE, contasCorrentes());
        l.CMBTIPO_CONTA->clear();
        l.CMBTIPO_CONTA->addItems(tiposConta());
        const int i = l.CMBTIPO_CONTA->findText(kContaCorrente);
        if (i < 0)
            l.CMBTIPO_CONTA->addItem(kContaCorrente);
        l.CMBTIPO_CONTA->setCurrentIndex(l.CMBTIPO_CONTA->findText(kContaCorrente));
        l.CMBTIPO_CONTA->setEnabled(false);
        l.FRACONTA_MOVIMENTO->show();
    }
    if (boleto) {
        l.CMBIMPRBOLETO->addItems({kImprimir, kNaoImprime});
        l.CMBIMPRBOLETO->setCurrentIndex(-1);
        l.FRABOLETO->show();
    }
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::CMBCTACORRENTE_Click(LadoFichaCliente &l, bool escolhida)
{
    const std::optional<qint32> cCTA = chave(l.CMBCTACORRENTE);
    if (!cCTA)
        return;
    const bool com = l.lado == LadoCliente::Comercio;
    bool lida = true;
    guardar(com ? proc::MOSTRAR_FRACONTA_CORRENTE_COM : proc::MOSTRAR_FRACONTA_CORRENTE_SERV,
            com ? QStringLiteral("MOSTRAR_FRACONTA_CORRENTE_COM ") : QStringLiteral("MOSTRAR_FRACONTA_CORRENTE_SERV "),
            [this, &l, cCTA, &lida] { lida = MOSTRAR_FRACONTA_CORRENTE(l, *cCTA); });
    // An account deleted since the list was filled is not chosen, so the record is
    // not saved with it; a stored record keeps the account it holds.
    if (escolhida && !lida)
        l.CMBCTACORRENTE->setCurrentIndex(-1);
}

bool FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::MOSTRAR_FRACONTA_CORRENTE(LadoFichaCliente &l, qint32 cCTA)
{
    const std::optional<ContaMostrada> c = lerContaMostrada(cCTA);
    // An account no longer read shows nothing: the account shown before must not
    // stand beside its key.
    l.LBLNOMECTA_CORRENTE->setText(c ? c->nome : QString());
    l.LBLAGENCIA->setText(c ? c->agencia : QString());
    l.LBLFANTASIABCO->setText(c ? c->banco : QString());
    l.FRACONTA_MOVIMENTO->hide();
    l.FRACONTA_MOVIMENTO_CORRENTE->show();
    return c.has_value();
}

void FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::LBLNOMECTA_CORRENTE_Click(LadoFichaCliente &l)
{
    if (!l.FRACONTA_MOVIMENTO_CORRENTE->isEnabled() || !l.FRAFINANCEIRO->isEnabled())
        return; // a record shown read-only keeps its account
    if (l.CMBCTACORRENTE->count() == 0)
        encher(l.CMBCTACORRENTE, contasCorrentes());
    l.FRACONTA_MOVIMENTO->show();
    l.FRACONTA_MOVIMENTO_CORRENTE->hide();
    l.CMBCTACORRENTE->setCurrentIndex(-1);
}

TermosLadoCliente FINANCEIRO_FRMCADASTRO_CLIENTE_FIN::termosDoLado(const LadoFichaCliente &l) const
{
    auto t = termosDaOperacao<TermosLadoCliente>(l.seletor);
    t.cTFC = chave(l.CMBFAT);
    // The account is kept only while the operation takes it.
    if (operacaoComConta(l.seletor))
        t.cCTA = chave(l.CMBCTACORRENTE);
    // The printing choice is stored whenever one is made: a new operation that
    // prints no slips has emptied it, and a stored record shows it with its frame.
    if (l.CMBIMPRBOLETO->currentIndex() >= 0)
        t.IMPRBOL = l.CMBIMPRBOLETO->currentText() == kNaoImprime ? QStringLiteral("N") : QStringLiteral("S");
    t.TFOP = chave(l.CMBTFOP);
    return t;
}

} // namespace arv::cadastros
