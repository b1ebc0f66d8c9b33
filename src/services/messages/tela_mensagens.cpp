/*
 * Runs the steps that message screens share, leaving the reading and writing of their own table to
 * the derived screen. A load takes the box and order from the combos, asks lerCaixaEscolhida for
 * the messages and turns them into grid rows through the descriptor. Archiving and deleting
 * receive the write as a callback, run it under guardar, then reload the box and return to the
 * starting mode. LBLPROCESSO carries the current mode between these steps.
 */
#include "services/messages/tela_mensagens.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace arv::servicos {

namespace kit = ui::kit;
namespace modo = ui::modo;

void pintarFundo(QLabel *rotulo, const QColor &cor)
{
    // The label's own palette is copied and changed in one role, so its text colour stays. Without
    // the automatic fill a QLabel does not paint its Window colour.
    QPalette p = rotulo->palette();
    p.setColor(QPalette::Window, cor);
    rotulo->setPalette(p);
    rotulo->setAutoFillBackground(true);
}

void avisarFalta(QWidget *pai, const QString &texto)
{
    ui::Mensagens::atual().mostrar(pai, texto, QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO"),
                                   ui::Mensagens::Icone::Informacao, ui::Mensagens::Botoes::Ok);
}

// The descriptor is held by reference and its spans point to further tables, so all of them must
// outlive the screen; a temporary would leave caixa_ dangling.
TelaMensagens::TelaMensagens(qint32 cfs, const db::Sessao &sessao, const DescritorCaixa &caixa, QWidget *pai)
    : ui::Tela(u'S', cfs, sessao, pai), caixa_(caixa)
{
}

TelaMensagens::~TelaMensagens()
{
    // This runs before the base destructors, while the child controls still exist; the derived
    // screen's part is already gone, so virtual calls no longer reach it.
    desligarControles();
}

QWidget *TelaMensagens::pagina(std::initializer_list<QWidget *> quadros, bool esticar)
{
    // The page has no parent yet, so the caller must hand it to one, such as a tab widget. Adding
    // the frames to the layout makes them children of the page.
    auto *p = new QWidget;
    auto *l = new QVBoxLayout(p);
    for (QWidget *q : quadros)
        l->addWidget(q);
    if (esticar)
        l->addStretch(1);
    return p;
}

void TelaMensagens::montarOpcao(const QString &titulo, int largura)
{
    FRAOPCAO = kit::quadro(this, "FRAOPCAO", titulo);
    CMBOPCAO = kit::lista(FRAOPCAO, "CMBOPCAO", {.largura = largura});
    LBLAJUDA = kit::rotulo(FRAOPCAO, "LBLAJUDA", {.quebra = true});
    // A widget sits in one layout at a time, so CMBSEL leaves the action row before the frame's
    // grid takes it. The empty third column absorbs the spare width and keeps both combos to the
    // left.
    linhaAcao()->removeWidget(CMBSEL);
    auto *lo = new QGridLayout(FRAOPCAO);
    lo->addWidget(CMBSEL, 0, 0);
    lo->addWidget(CMBOPCAO, 0, 1);
    lo->addWidget(LBLAJUDA, 1, 0, 1, 3);
    lo->setColumnStretch(2, 1);
    linhaAcao()->insertWidget(0, FRAOPCAO, 1);
}

void TelaMensagens::carregarTela()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [this] {
        move(0, 0);
        // The divisions give 800 by 600 pixels.
        resize(12000 / 15, 9000 / 15);
        reiniciarEm(modo::INICIAR);
    });
}

void TelaMensagens::ajustarLista(ui::Grade *grade)
{
    BtImp->hide();
    grade->montarDeNovo(caixa_.colunas);
    grade->show();
}

void TelaMensagens::carregarLista(ui::Grade *grade, QLabel *ajuda, QLabel *contagem)
{
    // Only a grid that holds rows is set up again; an empty one keeps its present columns.
    if (grade->linhasDados() > 0)
        guardar(QString::fromUtf16(caixa_.etiquetaAjustar), QString::fromUtf16(caixa_.nomeAjustar),
                [this, grade] { ajustarLista(grade); });
    const QString caixa = CMBOPCAO->currentText();
    const std::vector<MensagemListada> lista = lerCaixaEscolhida(caixa, CMBORDENAR->currentText());
    // A box with no entry in legendas leaves the text empty, and the help line then changes colour
    // but keeps its words.
    QString legenda;
    for (const LegendaCaixa &l : caixa_.legendas)
        if (caixa == QStringView(l.caixa))
            legenda = QString::fromUtf16(lista.empty() ? l.sem : l.com);
    if (lista.empty()) {
        // The count says what the list shows, never the previous load's.
        if (contagem)
            contagem->setText(ui::Grade::textoContagem(0));
        if (caixa_.vaziaSemImpressao)
            BtImp->hide();
        pintarFundo(ajuda, kAjudaVazia);
        if (!legenda.isEmpty())
            ajuda->setText(legenda);
        return;
    }
    std::vector<QStringList> linhas;
    linhas.reserve(lista.size());
    for (const MensagemListada &m : lista)
        linhas.push_back(caixa_.linha(m));
    grade->adicionarLinhas(linhas);
    // Data rows count from 1, and the priority is read back from column 0, so a descriptor that
    // gives colours must have linha put the priority first.
    if (caixa_.corDaPrioridade)
        for (int i = 1; i <= grade->linhasDados(); ++i)
            grade->definirCorLinha(i, caixa_.corDaPrioridade(grade->texto(i, 0)));
    // The load ends on the last message listed; a list coloured cell by cell
    // ends on its last column as well, with the columns in view kept.
    grade->definirLinhaAtual(grade->linhasDados());
    if (caixa_.corDaPrioridade)
        grade->definirColunaAtualSemRolar(grade->colunas() - 1);
    grade->show();
    BtImp->show();
    if (contagem) {
        contagem->setText(ui::Grade::textoContagem(static_cast<qint64>(lista.size())));
        contagem->show();
    }
    pintarFundo(ajuda, kAjudaComItens);
    if (!legenda.isEmpty())
        ajuda->setText(legenda);
}

bool TelaMensagens::gravarEstado(std::optional<qint32> nr, const QString &etiqueta, const QString &nome,
                                 const std::function<bool(qint32)> &gravar)
{
    if (!nr)
        return true;
    // It starts true so that only a false answer from gravar itself counts as the message being
    // gone. With no message chosen nothing is written, and the caller goes on as after a success.
    bool gravada = true;
    guardar(etiqueta, nome, [&] { gravada = gravar(*nr); });
    if (!gravada)
        mensagemSumiu();
    return gravada;
}

void TelaMensagens::arquivarEscolhida(std::optional<qint32> nr, const QString &etiqueta, const QString &nome,
                                      const std::function<bool(qint32)> &gravar)
{
    // The mode is set before the write. When the message is gone the method stops here, and what
    // follows is up to mensagemSumiu; otherwise the choice is forgotten before the box is read
    // again.
    LBLPROCESSO = ARQUIVAR.toString();
    if (!gravarEstado(nr, etiqueta, nome, gravar))
        return;
    esquecerEscolhida();
    recarregarCaixa();
    BTCANCELAR_Click();
}

void TelaMensagens::excluirEscolhida(std::optional<qint32> nr, const QString &etiqueta, const QString &nome,
                                     const std::function<bool(qint32)> &excluir, QStringView modoExclusao)
{
    if (ui::PERGUNTAR(QStringLiteral("CONFIRMA A EXCLUSÃO DESSA MENSAGEM?"), QStringLiteral("ATENÇÃO"), this)) {
        if (!modoExclusao.isEmpty())
            LBLPROCESSO = modoExclusao.toString();
        if (nr) {
            bool excluida = true;
            guardar(etiqueta, nome, [&] { excluida = excluir(*nr); });
            if (!excluida)
                ui::MSG(textoMensagemExcluida(), QString(), this);
        }
    }
    // The reload and the reset also follow a refused question, an empty choice and a message
    // already gone.
    recarregarCaixa();
    BTCANCELAR_Click();
}

void TelaMensagens::BTCANCELAR_Click()
{
    reiniciarEm(modo::INICIAR);
}

void TelaMensagens::CMBCIDADE_Click()
{
    // An unknown city changes neither field, and a null state or area code leaves its own field as
    // it stands.
    const std::optional<CidadeCorreio> c = lerCidade(CMBCIDADE->currentText());
    if (!c)
        return;
    if (c->UF)
        LBLUF->setText(*c->UF);
    if (c->DDD)
        TXTDDD->setText(*c->DDD);
}

std::optional<ui::Inconsistencia> TelaMensagens::consistirDestinatario(const QLabel *codigo) const
{
    if (CMBDESTINATARIO->currentText().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O DESTINATARIO"), CMBDESTINATARIO, QString()};
    // Text typed without choosing from the list can leave the code empty, so the code is checked
    // apart from the name.
    if (codigo->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O DESTINATARIO,SEU CODIGO SELECIONE O NO COMBO"),
                                  CMBDESTINATARIO, QString()};
    return std::nullopt;
}

std::optional<ui::Inconsistencia> TelaMensagens::consistirTexto()
{
    if (TXTASSUNTO->toPlainText().isEmpty()) {
        avisarFalta(this, QStringLiteral("FAVOR INFORMAR A MENSAGEM  !"));
        // The user has already been told by avisarFalta, so the result only marks the failure and
        // the field.
        return ui::Inconsistencia::jaMostrada(TXTASSUNTO);
    }
    return std::nullopt;
}

bool TelaMensagens::consistirInclusao()
{
    // The mode goes in first, so that checks reading LBLPROCESSO find INCLUIR; it stays set when a
    // check fails.
    LBLPROCESSO = modo::INCLUIR.toString();
    return consistir();
}

} // namespace arv::servicos
