/*
 * Builds the frame on which the read-only annexes stand: a header, captioned value rows laid out
 * in grids, and a guarded start. Labels, frames and switched pairs are registered by object name
 * as they are made, and later lookups and visibility changes go through those names. A derived
 * annex therefore has to build its rows before iniciarAnexo runs. That start stores the opener's
 * keys, then identifies the screen, loads the data, calls depois() and offers the pages, since
 * each step relies on what the previous one left.
 */
#include "fiscal/screens/annexes/anexo_nfe.h"

#include "core/ui/formato_grade.h"
#include "core/ui/kit.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

namespace arv::fiscal {

namespace kit = ui::kit;

namespace {

// Values of a read-only screen: panels the user may copy from, one line high;
// long texts wrap. Captions of a sentence wrap within a column's width.
constexpr kit::Rotulo kCampo{kit::Moldura::Painel, 90, {}, true, true};
constexpr kit::Rotulo kCampoLongo{kit::Moldura::Painel, 200, {}, true, false, false, true};
constexpr kit::Rotulo kLegendaLonga{.quebra = true};
// A caption of 32 characters still counts as short; from 33 on it wraps, between the two widths
// below.
constexpr int kLegendaCurta = 32;  // characters
constexpr int kLarguraLegenda = 230; // pixels, at most
constexpr int kLarguraLegendaMinima = 170;

} // namespace

// The header's values are registered in rotulos_ while this list runs, so the hash must stay
// declared before them. The captions made here by kit::legenda are not registered, and rotulo()
// does not find them.
AnexoNfe::AnexoNfe(qint32 cfs, const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'T', cfs, sessao, pai),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO")),
      LBLmNFVXML(kit::legenda(this, QStringLiteral("NR FISCAL .:"), "LBLmNFVXML")),
      LBLNR_FISCAL(novoValor(this, "LBLNR_FISCAL")),
      LBLMNOTAFISCAL(kit::legenda(this, QStringLiteral("NOTA FISCAL .:"), "LBLMNOTAFISCAL")),
      LBLNR_DF(novoValor(this, "LBLNR_DF")),
      rotuloSelecao(kit::rotulo(this, "LBLSELECAO"))
{
    CMBSEL->hide(); // a view's document shown, no action to choose
    for (QLabel *l : {LBLNR_FISCAL, LBLNR_DF, LBLMNOTAFISCAL})
        l->hide();
    // At the screen's top left corner, not centred over the view that opens it.
    move(0, 0);
}

void AnexoNfe::identificar(const QString &etiquetaOutro)
{
    identificarProcedimento();
    rotuloSelecao->setText(LBLSELECAO);
    guardar(etiquetaOutro, QStringLiteral("IDENTIFICAR_OUTROFORMULARIO"), [this] { IDENTIFICAR_OUTROFORMULARIO(); });
}

void AnexoNfe::mostrarChavesDoDocumento()
{
    // The test is for a missing key, not for zero: 0 shows as "0", while no key leaves the label
    // visible but empty.
    LBLNR_FISCAL->setText(abertura_.NR_FISCAL ? QString::number(*abertura_.NR_FISCAL) : QString());
    for (QLabel *l : {LBLNR_FISCAL, LBLNR_DF, LBLMNOTAFISCAL})
        l->show();
    LBLNR_DF->setText(abertura_.NR_DF ? ui::formato::numeroNoveDigitos(QString::number(*abertura_.NR_DF)) : QString());
}

void AnexoNfe::sairNoCabecalho(QBoxLayout *cabecalho, const QString &etiqueta)
{
    QPushButton *sair = botao(Botao::BTSAIR);
    sair->setText(QString());
    sair->setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    // With the text gone, this name is what a screen reader has left to announce.
    sair->setAccessibleName(QStringLiteral("Sair"));
    // It heads the header frame, before the document's numbers.
    linhaBotoes()->removeWidget(sair);
    cabecalho->insertWidget(0, sair);
    renomearProcedimento(ui::proc::BTSAIR_Click, etiqueta, QStringLiteral("BtSair_Click"));
}

QLabel *AnexoNfe::rotulo(QStringView nome) const
{
    // An unknown name gives a null pointer; spelling and case must match the object name exactly.
    return rotulos_.value(nome.toString());
}

QGroupBox *AnexoNfe::quadro(QStringView nome) const
{
    return quadros_.value(nome.toString());
}

void AnexoNfe::iniciarAnexo(const AberturaAnexo &abertura, const QString &etiquetaDados, const QString &nomeDados)
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load"), [&] {
        // Stored as a copy, so the later steps do not depend on the opener's object.
        abertura_ = abertura;
        LBLENTRFORM = abertura.titulo;
        LBLPROCESSO = ui::modo::INICIAR.toString();
        // The keys are taken before the load, and the load sets what the pages
        // follow before they are offered.
        guardar(ui::proc::INICIAR_TELA, QStringLiteral("INICIAR_TELA"), [&] {
            guardar(ui::proc::IDENTIFICAR_FORMULARIO, QStringLiteral("IDENTIFICAR_FORMULARIO"),
                    [this] { IDENTIFICAR_FORMULARIO(); });
            guardar(etiquetaDados, nomeDados, [this] { MOSTRAR_DADOS(); });
            // Runs directly under INICIAR_TELA's guard, with no tag of its own, unlike its
            // neighbours.
            depois();
            guardar(ui::proc::MOSTRAR_OBJETOS, QStringLiteral("MOSTRAR_OBJETOS"), [this] { MOSTRAR_OBJETOS(); });
        });
    });
}

bool AnexoNfe::valorLongo(QStringView) const
{
    // While this class's constructor runs, C++ calls this version even if a derived annex
    // overrides it, so the header's values take the short form.
    return false;
}

QGroupBox *AnexoNfe::novoQuadro(QWidget *pai, const char *nome, const QString &titulo)
{
    QGroupBox *q = kit::quadro(pai, nome, titulo);
    quadros_.insert(q->objectName(), q);
    return q;
}

QLabel *AnexoNfe::novoValor(QWidget *pai, const char *nome)
{
    const QString n = QString::fromLatin1(nome);
    QLabel *l = kit::valor(pai, nome, valorLongo(n) ? kCampoLongo : kCampo);
    // A second label of the same name would replace the first in lookups, though both stay on the
    // screen.
    rotulos_.insert(n, l);
    return l;
}

void AnexoNfe::campos(QGroupBox *fra, std::initializer_list<Campo> lista, int colunas)
{
    auto *g = qobject_cast<QGridLayout *>(fra->layout());
    if (!g)
        g = new QGridLayout(fra);
    int largura = 1;
    for (const Campo &c : lista)
        largura = qMax(largura, int(c.valores.size() + c.fixos.size()));
    // Qt reports one row even for an empty grid, so the count is tested first; a further call on
    // the same frame continues below its rows.
    const int inicio = g->count() == 0 ? 0 : g->rowCount();
    int i = 0;
    for (const Campo &c : lista) {
        const int linha = inicio + i / colunas;
        // Each pair takes one caption column plus the widest row's values. With colunas 2 and
        // largura 2, the fourth field (i = 3) goes to the second row, with its caption in column 3
        // and its values from column 4.
        int coluna = (i % colunas) * (largura + 1);
        ++i;
        QList<QWidget *> par;
        if (c.legenda) {
            const QString texto = QString::fromUtf8(c.legenda);
            const bool longa = texto.size() > kLegendaCurta;
            QLabel *legenda = kit::legenda(fra, texto, c.nomeLegenda, longa ? kLegendaLonga : kit::Rotulo{});
            if (longa) {
                legenda->setMinimumWidth(kLarguraLegendaMinima);
                legenda->setMaximumWidth(kLarguraLegenda);
            }
            if (c.dica)
                legenda->setToolTip(QString::fromUtf8(c.dica));
            if (c.nomeLegenda)
                rotulos_.insert(legenda->objectName(), legenda);
            g->addWidget(legenda, linha, coluna);
            par << legenda;
        }
        // Stepped even without a caption, so that values stay aligned with the rows above.
        ++coluna;
        for (const char *v : c.valores) {
            QLabel *l = novoValor(fra, v);
            g->addWidget(l, linha, coluna++);
            par << l;
        }
        for (const char *v : c.fixos)
            g->addWidget(novoValor(fra, v), linha, coluna++);
        // A row with only `fixos` gets no entry here, so mostrarPar cannot switch it.
        if (c.valores.size() > 0)
            pares_.insert(QString::fromLatin1(*c.valores.begin()), par);
    }
    // The values take the width the captions leave.
    for (int col = 0; col < colunas * (largura + 1); ++col)
        g->setColumnStretch(col, col % (largura + 1) == 0 ? 0 : 1);
}

void AnexoNfe::mostrarQuadro(QStringView nome, bool visivel)
{
    if (QGroupBox *q = quadros_.value(nome.toString()))
        q->setVisible(visivel);
}

void AnexoNfe::mostrarPar(QStringView chave, bool visivel)
{
    // An unknown key yields an empty list and nothing changes.
    for (QWidget *w : pares_.value(chave.toString()))
        w->setVisible(visivel);
}

} // namespace arv::fiscal
