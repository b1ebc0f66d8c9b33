#include "session/financeiro_frmformulario.h"

#include "core/records/log_acesso.h"
#include "core/ui/kit.h"
#include "core/ui/titulo_entregue.h"
#include "finance/postings/forecast/financeiro_frmprevisaopag_receita.h"
#include "finance/postings/panels/abertura_paineis.h"
#include "finance/postings/settlement/abertura_baixa.h"
#include "fiscal/screens/document_search/fiscal_frmdetalhe_docfiscal.h"
#include "purchasing/occ/financeiro_frmordemdecompra_occ.h"
#include "purchasing/ocf/financeiro_frmordemdecompra_ocf.h"
#include "purchasing/purchase_requests/compra_frmsolicitacompra.h"
#include "purchasing/transport_tasks/fatlog_frmsttl.h"
#include "services/sis_frmcalculadora.h"
#include "session/sis_frmatualiza_senha.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QStyle>
#include <QToolButton>

#include <utility>

namespace arv::sessao {

namespace kit = ui::kit;

namespace {

// Mode words of LBLPROCESSO.
namespace modo = ui::modo;

// Opens a button's screen modally over the main window; returns when it closes.
// moedaPadrao: the session's default currency, which the postings take.
// titulos: what the main window's openers hand on between screens.
using Abridor = void (*)(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto, QWidget *pai,
                         PassagemTitulos &titulos);

struct BotaoPainel {
    const char16_t *nome;
    const char16_t *legenda;
    int linha;
    int coluna;
    int procedimento;           // error tag "F-0562-000nn"
    const char16_t *contexto;   // the word the screen is opened with; empty for none
    const char16_t *dica;
    QStyle::StandardPixmap figura;
    enum class Efeito { AbreTela, FechaSessaoEAbre, SoEsconde } efeito;
    Abridor abrir;              // nullptr: the screen is not part of the program yet
};

using E = BotaoPainel::Efeito;

void abrirPrevisaoReceita(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai, PassagemTitulos &)
{
    lancamentos::abrirFinanceiroFrmPrevisaoPagReceita(sessao, pai);
}

// The purchase request screen takes its identity from the title it is handed: the
// launcher hands none of its own, so the screen reads the last one handed over. It
// carries the caption the transport task screen prepared for the one screen the
// launcher shows next; once that screen is closed the caption is gone, and the
// next one starts with its own.
void abrirSolicitacaoCompra(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai,
                            PassagemTitulos &titulos)
{
    const QString legenda = std::exchange(titulos.legendaSolicitacaoCompra, QString());
    // The last one handed over by any screen, not only by the menus and this panel.
    titulos.ultimoTitulo = ui::TituloEntregue::ultimo();
    compras::abrirSolicitacaoCompra(sessao, titulos.ultimoTitulo, pai, legenda);
}

const char16_t DICA_COMPRAS[] = u"GERENCIADOR DE COMPRAS";
const char16_t DICA_PREVISAO[] =
    u"Prev Pag -Previsão de Pagamento -Permite enviar Relatorios de faturas a Vencer e confirmar as datas de pagamento "
    u"no sistema financeiro do FORNECEDOR ajustar com o sistema arventis";

void abrirPrevisaoDespesa(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai, PassagemTitulos &)
{
    lancamentos::abrirFinanceiroFrmPrevisaoPagDespesa(sessao, pai);
}
void abrirDias(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai, PassagemTitulos &)
{
    lancamentos::abrirFinanceiroFrmCstaPrazo(sessao, pai);
}
void abrirDetalhe(const db::Sessao &sessao, const QString &, const QString &contexto, QWidget *pai, PassagemTitulos &)
{
    lancamentos::abrirFinanceiroFrmCstaDetalheDuplifat(sessao, contexto, pai);
}
// Finance's approval of supplier purchase orders, with the context "OCF".
void abrirOcf(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai, PassagemTitulos &)
{
    compras::abrirFinanceiroFrmOrdemDeCompraOcf(sessao, pai);
}

// The transport task request: the launcher hands no title of its own, so the
// screen reads the last one handed over.
void abrirSttl(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai, PassagemTitulos &titulos)
{
    // A screen that opened another with a title handed it over as well: its
    // title, not the last menu's, is the one a sector is read from.
    titulos.ultimoTitulo = ui::TituloEntregue::ultimo();
    compras::abrirSttl(sessao, titulos, pai);
}
void abrirOcc(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai, PassagemTitulos &)
{
    compras::abrirFinanceiroFrmOrdemDeCompraOcc(sessao, pai);
}
// The fiscal-document search; it opens the detail screen of the document found.
void abrirDocumentoFiscal(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai, PassagemTitulos &)
{
    fiscal::abrirFiscalFrmDetalheDocfiscal(sessao, pai);
}

// The receivable and payable control, as the main menu's "RECEITA" and "DESPESA" open it.
void abrirControle(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto, QWidget *pai,
                   PassagemTitulos &)
{
    lancamentos::abrirFinanceiroFrmCtrleRecdesp(sessao, moedaPadrao, contexto, pai);
}
// The title settlement in its invoice or bill process.
void abrirBaixa(const db::Sessao &sessao, const QString &moedaPadrao, const QString &contexto, QWidget *pai,
                PassagemTitulos &)
{
    lancamentos::abrirBaixaConciliacao(sessao, moedaPadrao, contexto, pai);
}
// The calculator takes nothing from the panel: the row's context word is not read.
void abrirCalculadora(const db::Sessao &sessao, const QString &, const QString &, QWidget *pai, PassagemTitulos &)
{
    servicos::abrirSisFrmCalculadora(sessao, pai);
}
void abrirSenha(const db::Sessao &sessao, const QString &, const QString &contexto, QWidget *pai, PassagemTitulos &)
{
    abrirSisFrmAtualizaSenha(sessao, contexto, pai);
}

// The panel's buttons: place, tag, hand-over and screen. The controls and the
// settlements of both sides lead to this program's own screens, and so does the
// calculator; the three others that led to screens outside it (the older payables
// entries) stay disabled, as do those whose screens come with later work.
const BotaoPainel BOTOES[] = {
    {u"BTLANCAR", u"Despesas OD", 0, 0, 20, u"CONTAS A PAGAR", nullptr, QStyle::SP_FileIcon, E::AbreTela, nullptr},
    {u"BTSTTL", u"Solicitação Transp Tarefa a Logistica", 0, 1, 12, u"",
     u"SOLICITAÇÃO TRANSPORTE E TAREFA A LOGISTICA  -PERMITE ABRIR UMA SOLICITAÇÃO A LOGISTICA PARA A EXECUÇÃO DE "
     u"SERVIÇOS DE LOGISTICA E ENTREGA",
     QStyle::SP_ArrowRight, E::AbreTela, abrirSttl},
    {u"BTOCC", u"OCC", 0, 2, 21, u"OCC", DICA_COMPRAS, QStyle::SP_FileDialogNewFolder, E::AbreTela, abrirOcc},
    {u"BTOCF", u"OCF", 0, 3, 22, u"OCF", DICA_COMPRAS, QStyle::SP_FileDialogNewFolder, E::AbreTela, abrirOcf},
    {u"BTSOLCPRA", u"&Solicitação de Compra", 0, 4, 9, u"",
     u"SOLICITAR COMPRA - SOLICITA AO DEPTO DE COMPRAS OS PRODUTOS INDICADOS NA SOLICITAÇÃO",
     QStyle::SP_FileDialogStart, E::AbreTela, abrirSolicitacaoCompra},
    {u"BTCTRLE_RECEITA", u"Ctrle Receita", 1, 0, 14, u"CTRLE RECEITA", nullptr, QStyle::SP_ArrowDown, E::AbreTela,
     abrirControle},
    {u"BTBAIXAR_RECEITA", u"Baixar Receita", 1, 1, 11, u"BAIXAR FATURA", nullptr, QStyle::SP_DialogApplyButton,
     E::AbreTela, abrirBaixa},
    {u"BTPREVPAG_RECEITA", u"Prev Pag -RECEITA", 1, 2, 24, u"", DICA_PREVISAO, QStyle::SP_FileDialogDetailedView,
     E::AbreTela, abrirPrevisaoReceita},
    {u"BTDETALHAR_FATURA", u"Detalhar Fatura", 1, 3, 15, u"DETALHAR FATURA", nullptr,
     QStyle::SP_FileDialogContentsView, E::AbreTela, abrirDetalhe},
    {u"BTNOTAFISCAL", u"&Detalhe Documento Fiscal", 1, 4, 7, u"", nullptr, QStyle::SP_FileDialogInfoView,
     E::AbreTela, abrirDocumentoFiscal},
    {u"BTCTRLE_DESPESA", u"Ctrle Despesa", 2, 0, 19, u"CTRLE DESPESA", nullptr, QStyle::SP_ArrowUp, E::AbreTela,
     abrirControle},
    {u"BTBAIXAR_DUPLICATA", u"Baixar Duplicata", 2, 1, 10, u"BAIXAR DUPLICATA", nullptr,
     QStyle::SP_DialogApplyButton, E::AbreTela, abrirBaixa},
    {u"BTPREVPAG_DESPESA", u"Prev Pag -DESPESA", 2, 2, 23, u"", DICA_PREVISAO, QStyle::SP_FileDialogDetailedView,
     E::AbreTela, abrirPrevisaoDespesa},
    {u"BTDETALHAR", u"Detalhar Duplicata", 2, 3, 16, u"DETALHAR DUPLICATA", nullptr,
     QStyle::SP_FileDialogContentsView, E::AbreTela, abrirDetalhe},
    {u"BTCALCULADORA", u"Calculadora", 2, 4, 8, u"RELATORIO RECEITA", nullptr, QStyle::SP_ComputerIcon, E::AbreTela,
     abrirCalculadora},
    {u"BTATUALIZAR_SHA", u"&ATUALIZAR SENHA", 3, 0, 4, u"", nullptr, QStyle::SP_DialogResetButton,
     E::FechaSessaoEAbre, abrirSenha},
    {u"BTCONTABIL", u"Despesas DF", 3, 1, 13, u"", nullptr, QStyle::SP_FileIcon, E::AbreTela, nullptr},
    {u"BTPAGAR", u"Pagar Despesas", 3, 2, 23, u"", nullptr, QStyle::SP_DialogYesButton, E::AbreTela, nullptr},
    {u"BTDIAS", u"DIAS", 3, 3, 3, u"", nullptr, QStyle::SP_BrowserReload, E::AbreTela, abrirDias},
    {u"BTSAIR", u"SAIR", 3, 4, 5, u"", nullptr, QStyle::SP_DialogCloseButton, E::SoEsconde, nullptr},
};

// Picture above a caption that wraps: the long captions would be cut on a
// plain tool button. The button keeps the caption as its text (and shortcut).
void montarFigura(QToolButton *bt, const QString &legenda, const QIcon &icone)
{
    bt->setText(legenda);
    // The button draws only a blank icon; the labels below draw the picture and caption.
    QPixmap vazio(1, 1);
    vazio.fill(Qt::transparent);
    bt->setIcon(QIcon(vazio));
    bt->setIconSize(QSize(1, 1));
    bt->setToolButtonStyle(Qt::ToolButtonIconOnly);
    bt->setFixedSize(120, 81); // 1455 x 1215 twips, a little wider for the captions
    auto *figura = kit::legenda(bt, QString());
    figura->setPixmap(icone.pixmap(32, 32));
    figura->setAlignment(Qt::AlignCenter);
    // The shortcut letter underlined, as the button's own caption would show it.
    QString rotulo = legenda.toHtmlEscaped();
    const qsizetype atalho = legenda.indexOf(u'&');
    if (atalho >= 0 && atalho + 1 < legenda.size())
        rotulo = legenda.left(atalho).toHtmlEscaped() + QStringLiteral("<u>")
            + QString(legenda.at(atalho + 1)).toHtmlEscaped() + QStringLiteral("</u>")
            + legenda.mid(atalho + 2).toHtmlEscaped();
    auto *texto = kit::legenda(bt, rotulo);
    texto->setTextFormat(Qt::RichText);
    texto->setWordWrap(true);
    texto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    for (QLabel *l : {figura, texto})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *v = new QVBoxLayout(bt);
    v->setContentsMargins(4, 6, 4, 4);
    v->setSpacing(2);
    v->addWidget(figura);
    v->addWidget(texto, 1);
}

} // namespace

FINANCEIRO_FRMFORMULARIO::FINANCEIRO_FRMFORMULARIO(const db::Sessao &sessao, const QString &moedaPadrao,
                                                   QWidget *pai, PassagemTitulos *titulos)
    : ui::Tela(u'F', 562, sessao, pai), moedaPadrao_(moedaPadrao), titulos_(titulos ? titulos : &titulosProprios_)
{
    setWindowTitle(QStringLiteral("FORMULARIOS"));
    CMBSEL->hide(); // a single mode, no action list

    auto *grade = new QGridLayout(corpo());
    grade->setSpacing(8);
    for (const BotaoPainel &b : BOTOES) {
        const QString nome = QString::fromUtf16(b.nome);
        auto *bt = ui::nomeado(new QToolButton(this), nome);
        montarFigura(bt, QString::fromUtf16(b.legenda), style()->standardIcon(b.figura));
        if (b.dica)
            bt->setToolTip(QString::fromUtf16(b.dica));
        bt->setEnabled(b.efeito == E::SoEsconde || b.abrir);
        grade->addWidget(bt, b.linha, b.coluna);
        botoes_.insert(nome, bt);

        connect(bt, &QToolButton::clicked, this, [this, &b, nome] {
            guardar(b.procedimento, nome + QStringLiteral("_Click"), [this, &b] {
                // Hidden first: when the screen closes the user is back at the main window.
                hide();
                if (b.efeito == E::SoEsconde || !b.abrir)
                    return;
                if (b.efeito == E::FechaSessaoEAbre) {
                    // The password change ends the run; the user signs in again.
                    db::FECHAR_LOG_ACESSO(QStringLiteral("ARVENTIS"), this->sessao().CUS);
                }
                const QString contexto = QString::fromUtf16(b.contexto);
                if (!contexto.isEmpty()) {
                    titulos_->ultimoTitulo = contexto;
                    ui::TituloEntregue::registrar(contexto);
                }
                b.abrir(this->sessao(), moedaPadrao_, contexto, parentWidget(), *titulos_);
            });
        });
    }
    // Loading: the panel has the single mode "INICIAR" and looks nothing up.
    guardar(1, QStringLiteral("Form_Load"), [this] { LBLPROCESSO = modo::INICIAR.toString(); });
}

} // namespace arv::sessao
