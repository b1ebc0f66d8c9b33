#pragma once

#include "core/ui/guarda.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <deque>
#include <functional>
#include <vector>

#include <QDialog>

namespace arv::teste {

// One message box as the user would have seen it.
struct MensagemVista {
    QString texto;
    QString titulo;
    ui::Mensagens::Icone icone;
    ui::Mensagens::Botoes botoes;
};

// Records every message box and answers from a script; with nothing scripted a
// question is answered with its first button (OK or Yes).
class MensagensRoteirizadas final : public ui::Mensagens {
public:
    Resposta mostrar(QWidget *pai, const QString &texto, const QString &titulo, Icone icone, Botoes botoes) override;

    void responder(Resposta r) { respostas_.push_back(r); }
    const std::vector<MensagemVista> &vistas() const { return vistas_; }
    QStringList textos() const;
    QString ultimoTexto() const { return vistas_.empty() ? QString() : vistas_.back().texto; }
    void limpar();

private:
    std::vector<MensagemVista> vistas_;
    std::deque<Resposta> respostas_;
};

// Modal screens are shown, never exec()'d. A scripted step may drive the screen
// and give its result; otherwise the screen is left open for the test.
class NavegadorTeste final : public ui::Navegador {
public:
    using Passo = std::function<int(QDialog *)>;
    int abrirModal(QDialog *tela) override;

    void aoAbrir(Passo passo) { passos_.push_back(std::move(passo)); }
    const QList<QPointer<QDialog>> &abertas() const { return abertas_; }
    QDialog *ultima() const { return abertas_.isEmpty() ? nullptr : abertas_.back().data(); }
    void limpar();

private:
    std::deque<Passo> passos_;
    QList<QPointer<QDialog>> abertas_;
};

// Records the end of the application instead of leaving the process.
class EncerramentoTeste final : public ui::Encerramento {
public:
    void encerrar(int codigo) override
    {
        encerrada_ = true;
        codigo_ = codigo;
    }
    bool encerrada() const { return encerrada_; }
    int codigo() const { return codigo_; }
    void limpar() { encerrada_ = false; codigo_ = 0; }

private:
    bool encerrada_ = false;
    int codigo_ = 0;
};

// The services of one test executable, installed for its whole run.
struct Servicos {
    MensagensRoteirizadas mensagens;
    NavegadorTeste navegador;
    EncerramentoTeste encerramento;

    static Servicos &atual();
    void limpar();
};

} // namespace arv::teste
